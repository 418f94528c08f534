#!/usr/bin/env bash
# Sets the machine up, builds every tree and runs every test: the portable core
# natively with ASan and UBSan, the cross build under Wine, and a short run of
# each fuzz target.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"

bash scripts/setup.sh

jobs=$(nproc)
for preset in native-debug windows fuzz; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
done

status=0
ctest --preset native-debug -j "$jobs" || status=1
ctest --preset windows -j "$jobs" || status=1
ctest --preset fuzz -j "$jobs" || status=1
exit $status
