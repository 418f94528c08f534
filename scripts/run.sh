#!/usr/bin/env bash
# Sets the machine up, builds the calculator for Windows and starts it under
# Wine.
#
#   bash scripts/run.sh [DIAGONAL]
#
# With a display (DISPLAY set) the calculator opens there and the command
# ends when it is closed. Without one, it runs on a virtual display, on a Wine
# desktop of its own (Wine draws window frames only there, or under a window
# manager): DIAGONAL, when given, is typed into its diagonal box, a picture
# of the window with its frame is saved, the calculator is closed as by its
# close box, and its exit code and the picture's path are printed.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"

bash scripts/setup.sh
cmake --preset windows >/dev/null
cmake --build --preset windows --target tavelin screenshot
program=build/windows/calculator/tavelin.exe

# A Wine prefix of its own, so a run never meets the tests' shared server;
# on a person's display one whose windows the window manager frames.
if [ -n "${DISPLAY:-}" ]; then
  export WINE_BUILD_DIR=$top/build/run-display WINE_MANAGED_WINDOWS=1
  exec scripts/wine-run "$program"
fi
export WINE_BUILD_DIR=$top/build/run

mkdir -p build/screenshots
picture=build/screenshots/tavelin.png
# With no display wine-run starts a virtual one for this run alone.
scripts/wine-run build/windows/tests/windows/driver/screenshot.exe "$program" "$picture" "$@"
echo "Picture of its window: $top/$picture"
