#!/usr/bin/env bash
# Instructions per event-routine run, counted by callgrind over the routine
# alone (everything it calls included), from the native optimised build.
#   bench/routine_instructions.sh [build-dir]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$top/build/native}
bench=$build/bench/routines_bench
runs=1000
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

count() {  # routine name -> instructions per run
  valgrind --tool=callgrind --callgrind-out-file="$out/$1.out" --toggle-collect="$1()" \
    "$bench" "$runs" >/dev/null 2>&1
  local total
  total=$(callgrind_annotate "$out/$1.out" 2>/dev/null | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1}')
  echo $((total / runs))
}

diagonal=$(count OnDiagonalChanged)
distance=$(count OnMinThrowRatioChanged)
printf 'OnDiagonalChanged:      %6d instructions per run   (goal: under 50000)\n' "$diagonal"
printf 'OnMinThrowRatioChanged: %6d instructions per run\n' "$distance"
