#!/usr/bin/env bash
# Sets the machine up, builds the calculator for Windows and starts it under
# Wine.
#
# With a display (DISPLAY set) the calculator opens there and the command
# ends when it is closed. Without one, a virtual display is started, the
# calculator runs on a Wine desktop of its own (Wine draws window frames only
# there, or under a window manager), a screenshot of it is saved, the
# calculator is asked to close, and the picture's path is printed.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"

bash scripts/setup.sh
cmake --preset windows >/dev/null
cmake --build --preset windows --target tavelin
program=build/windows/calculator/tavelin.exe

# A Wine prefix of its own, so a run never meets the tests' shared server.
export WINE_BUILD_DIR=$top/build/run
if [ -n "${DISPLAY:-}" ]; then
  exec scripts/wine-run "$program"
fi

state=$WINE_BUILD_DIR/wine
mkdir -p "$state" build/screenshots
picture=$top/build/screenshots/tavelin.png
export WINEPREFIX=$state/prefix

fifo=$(mktemp -u "$state/xvfb.XXXXXX")
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
read -r number <"$fifo"
rm -f "$fifo"
export DISPLAY=:$number
stop() {
  /usr/lib/wine/wineserver -k >/dev/null 2>&1 || true
  kill "$xvfb" 2>/dev/null || true
}
trap stop EXIT

desktop=tavelin,1280x1024
scripts/wine-run explorer "/desktop=$desktop" "$program" &
run=$!

# The window opens centred: it is there once the screen's centre shows the
# light grey of its client area, neither the bare screen's black nor the
# desktop's blue.
grey_centre() {
  local p r g b
  p=$(import -window root -crop 1x1+640+512 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' | head -n 1) || return 1
  [ -n "$p" ] || return 1
  r=${p:1:2} g=${p:3:2} b=${p:5:2}
  [ "$r" = "$g" ] && [ "$g" = "$b" ] && [ $((16#$r)) -ge 128 ]
}
for _ in $(seq 1 120); do
  grey_centre && break
  sleep 0.5
done
sleep 1  # let the window finish painting
import -window root "$picture"

# taskkill without /f asks the program's windows to close, as the close box does.
scripts/wine-run explorer "/desktop=$desktop" taskkill /im tavelin.exe >/dev/null 2>&1 || true
status=0
wait "$run" || status=$?
echo "The calculator ran on a virtual display and closed (exit code $status)."
echo "Screenshot of its window: $picture"
