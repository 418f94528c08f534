#!/usr/bin/env bash
# Measures the built program under Wine and prints each figure beside its
# goal: start-up to the painted, idle window as a ratio to a bare window with
# one edit box and to one with the window's 36 unit windows, the executable's
# size, its peak working set, and the time from a keystroke to the repainted
# window.
#
#   bash bench/startup.sh [RUNS]     RUNS alternating starts of each (15)
#
# Wine, its server, the virtual display and every program measured run on
# one CPU, the one idlest when the run begins: spread over a shared machine's
# CPUs, the start-up ratio swings by a third from run to run.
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

# A server and display started by the tests' fixture would be shared, and
# not on the chosen CPU.
shared=${WINE_BUILD_DIR:-$top/build}/wine/display
if [ -f "$shared" ] && read -r _ xvfb <"$shared" && kill -0 "$xvfb" 2>/dev/null; then
  echo "startup.sh: the tests' Wine server and display are running; stop them first: scripts/wine-run --teardown" >&2
  exit 1
fi

# The CPU with the most idle time over half a second, of those this shell may use.
idlest_cpu() {
  local allowed before after
  allowed=$(taskset -cp $$ | sed 's/.*: //')
  before=$(grep '^cpu[0-9]' /proc/stat)
  sleep 0.5
  after=$(grep '^cpu[0-9]' /proc/stat)
  paste <(echo "$before") <(echo "$after") | awk -v allowed="$allowed" '
    BEGIN {
      n = split(allowed, ranges, ",")
      for (i = 1; i <= n; ++i) {
        if (split(ranges[i], ends, "-") == 1) ends[2] = ends[1]
        for (c = ends[1]; c <= ends[2]; ++c) usable[c] = 1
      }
    }
    { cpu = substr($1, 4) + 0
      # Fields 5 and 6 of each half are idle and iowait.
      idle = ($(NF / 2 + 5) + $(NF / 2 + 6)) - ($5 + $6)
      if ((cpu in usable) && (best == "" || idle > most)) { best = cpu; most = idle } }
    END { print best }'
}
cpu=$(idlest_cpu)
echo "Pinned to CPU $cpu; load average $(cut -d' ' -f1-3 /proc/loadavg) over $(nproc --all) CPUs"

# No display of the caller's: a virtual one of this run's own, on that CPU.
unset DISPLAY
exec taskset -c "$cpu" scripts/wine-run build/windows/bench/startup_bench.exe "${paths[@]:0:4}" "${1:-15}"
