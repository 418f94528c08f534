#!/usr/bin/env bash
# A longer run of every fuzz target, side by side, each with its own corpus
# (kept between runs) and seeds, then one line per target: executions,
# coverage (edges and features), corpus size and crashes found. A crash
# stops its target early and leaves the failing input in the log folder.
#
#   bash bench/fuzz_long.sh [SECONDS]     each target for SECONDS (600)
#   bash bench/fuzz_long.sh --report      the table of the last run again
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"
here=build/fuzz/tests/fuzz
logs=build/fuzz/long_run
targets=(form_data_fuzz screen_size_routine_fuzz to_number_fuzz format_number_fuzz)

report() {
  printf '%-26s %12s %8s %7s %9s %7s %8s\n' target executions exec/s edges features corpus crashes
  for t in "${targets[@]}"; do
    log=$logs/$t.log
    runs=$(awk '/stat::number_of_executed_units/ {print $2}' "$log")
    rate=$(awk '/stat::average_exec_per_sec/ {print $2}' "$log")
    cov=$(grep -oE 'cov: [0-9]+' "$log" | tail -1 | awk '{print $2}')
    ft=$(grep -oE 'ft: [0-9]+' "$log" | tail -1 | awk '{print $2}')
    corpus=$(find "$here/${t}_long_corpus" -type f | wc -l)
    crashes=$(find "$logs/$t.artifacts" -type f | wc -l)
    printf '%-26s %12s %8s %7s %9s %7s %8s\n' "$t" "${runs:-?}" "${rate:-?}" "${cov:-?}" "${ft:-?}" "$corpus" "$crashes"
  done
  echo "logs and any failing inputs: $logs"
}

if [ "${1:-}" = --report ]; then
  report
  exit 0
fi

seconds=${1:-600}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" >/dev/null
mkdir -p "$logs"
for t in "${targets[@]}"; do
  corpus=$here/${t}_long_corpus
  mkdir -p "$corpus" "$logs/$t.artifacts"
  seeds=()
  [ -d "$here/${t}_seeds" ] && seeds=("$here/${t}_seeds")
  "$here/$t" -max_total_time="$seconds" -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$logs/$t.artifacts/" "$corpus" "${seeds[@]}" >"$logs/$t.log" 2>&1 &
done
wait || true
report
