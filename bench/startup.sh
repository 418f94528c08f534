#!/usr/bin/env bash
# Measures the built program under Wine and prints each figure beside its
# goal: start-up to the painted, idle window as a ratio to a bare window with
# one edit box, the executable's size, its peak working set, and the time
# from a keystroke to the repainted window.
#
#   bash bench/startup.sh [RUNS]     RUNS alternating starts of each (15)
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"
cmake --preset windows >/dev/null
cmake --build --preset windows --target startup_bench >/dev/null
programs=build/windows/bench/startup_programs.txt
if [ ! -f "$programs" ]; then
  echo "startup.sh: the Windows tree builds no program yet" >&2
  exit 1
fi
mapfile -t paths <"$programs"
exec scripts/wine-run build/windows/bench/startup_bench.exe "${paths[0]}" "${paths[1]}" "${paths[2]}" "${1:-15}"
