#!/usr/bin/env bash
# Every figure of bench/ in one place: builds what the benchmarks need, runs
# each (their own reports are shown as they come), then prints one table with
# each figure beside its goal. Nothing here passes or fails; a missed goal is
# a figure to read, and its reason is in bench/README.md.
#
#   bash bench/run_all.sh [RUNS]     RUNS alternating starts for start-up (25)
#
# The start-up figures come from Wine on a virtual display, pinned to one
# CPU (bench/startup.sh); on a busy machine they still grow, the ratios
# less so: run it on a quiet one.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"
runs=${1:-25}
out=build/bench-figures
mkdir -p "$out"

echo "== Setting the machine up, building the native benchmarks and the Windows tree"
bash scripts/setup.sh
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
cmake --preset native >/dev/null
cmake --build --preset native -j "$jobs" --target number_text_bench routines_bench >/dev/null
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$jobs" >/dev/null

echo "== Command throughput (number_text_bench)"
build/native/bench/number_text_bench | tee "$out/number_text.txt"
echo "== Instructions per routine run (callgrind)"
bash bench/routine_instructions.sh | tee "$out/routine_instructions.txt"
echo "== Time per routine run (routines_bench)"
build/native/bench/routines_bench | tee "$out/routines_time.txt"
echo "== Start-up, size, working set and keystroke latency under Wine ($runs runs)"
bash bench/startup.sh "$runs" | tee "$out/startup.txt"

# ---- The table ----
row() {  # figure, measured, goal, verdict
  printf '  %-46s %-18s %-14s %s\n' "$1" "$2" "$3" "$4"
}
ratio_of() {  # label in number_text.txt -> "0.52x"
  awk -v label="$1" 'index($0, label) == 1 { for (i = 1; i < NF; ++i) if ($i == "ratio") print $(i + 1) }' \
    "$out/number_text.txt"
}
verdict_of() {  # label in number_text.txt -> met / MISSED
  awk -v label="$1" 'index($0, label) == 1 { print $NF }' "$out/number_text.txt"
}
instructions_of() {  # routine -> instructions per run
  awk -v name="$1:" '$1 == name { print $2 }' "$out/routine_instructions.txt"
}
startup_line() {  # the words after a label at the start of a line of startup.txt
  awk -v label="$1" '{ line = $0; sub(/^ +/, "", line) } index(line, label) == 1 { print line; exit }' \
    "$out/startup.txt"
}
word_after() {  # word, line -> the word that follows it
  echo "$2" | awk -v word="$1" '{ for (i = 1; i < NF; ++i) if ($i == word) print $(i + 1) }'
}
ns_of() {  # routine -> ns per run
  awk -v name="$1:" '$1 == name { print $2 }' "$out/routines_time.txt"
}

diagonal=$(instructions_of OnDiagonalChanged)
distance=$(instructions_of OnMinThrowRatioChanged)
ratio=$(startup_line "ratio" | awk '{ print $2 }')
ratio_verdict=$(startup_line "ratio" | awk '{ print $NF }')
units_line=$(startup_line "bare window with 36 plain unit windows")
units_ratio=$(word_after ratio "$units_line")
units_floor=$(word_after "(itself" "$units_line")
units_ms=$(echo "$units_line" | awk '{ for (i = 2; i <= NF; ++i) if ($i == "ms:") print $(i - 1) " ms" }')
cpu_line=$(awk '/^Pinned to CPU/ { print; exit }' "$out/startup.txt")
program_ms=$(startup_line "program" | awk '{ print $2 " " $3 }')
bare_ms=$(startup_line "bare window" | awk '{ print $3 " " $4 }')
size_line=$(startup_line "Executable size")
size_mib=$(echo "$size_line" | sed -E 's/.*\(([0-9.]+) MiB\).*/\1/')
size_verdict=$(echo "$size_line" | awk '{ print $NF }')
ws_line=$(startup_line "Peak working set")
ws=$(echo "$ws_line" | awk '{ print $4 }')
ws_verdict=$(echo "$ws_line" | awk '{ print $NF }')
bare_ws=$(awk '/Peak working set/ { getline; print $3; exit }' "$out/startup.txt")
keystroke=$(awk '/Keystroke to repainted window/ { getline; print $2; exit }' "$out/startup.txt")
bare_keystroke=$(awk '/Keystroke to repainted window/ { getline; getline; print $3; exit }' "$out/startup.txt")

echo
echo "== All figures (raw reports in $out/)"
echo "  start-up: $cpu_line"
row "figure" "measured" "goal" ""
row "start-up to the painted window, ratio to bare" "$ratio" "<= 1.20" "$ratio_verdict"
row "  ratio to 36 plain unit windows (the floor)" "$units_ratio" "none" \
  "(that window: $units_ms, $units_floor times the bare one)"
row "  the program, the bare window (medians)" "$program_ms, $bare_ms" "" ""
row "keystroke to repainted window, under Wine" "$keystroke ms" "none" "(bare window: $bare_keystroke ms)"
row "OnDiagonalChanged, instructions per run" "$diagonal" "< 50000" \
  "$([ "${diagonal:-999999}" -lt 50000 ] && echo met || echo MISSED)"
row "OnMinThrowRatioChanged, instructions per run" "$distance" "none" ""
row "OnDiagonalChanged, time per run natively" "$(ns_of OnDiagonalChanged) ns" "none" ""
row "ToNumber against strtod" "$(ratio_of 'ToNumber')" "<= 2x" "$(verdict_of 'ToNumber')"
row "DoubleToText against snprintf" "$(ratio_of 'DoubleToText')" "<= 3x" "$(verdict_of 'DoubleToText')"
row "FormatNumber against snprintf" "$(ratio_of 'FormatNumber')" "<= 3x" "$(verdict_of 'FormatNumber')"
row "executable size" "$size_mib MiB" "<= 1 MiB" "$size_verdict"
row "peak working set, under Wine" "$ws MiB" "<= 10 MiB" "$ws_verdict (bare window: $bare_ws MiB)"
