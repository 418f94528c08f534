#!/usr/bin/env bash
# Times long pastes under Wine, the program's diagonal box against a bare
# edit box: a megabyte of blanks before a number, a number before a megabyte
# of Chinese text, and numbers of 12,500 digits doubled up to LONGEST_DIGITS.
#
#   bash bench/paste.sh [LONGEST_DIGITS]   100000; 1048576 goes on to a megabyte
#                                          of digits, about an hour and a half
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"
cmake --preset windows >/dev/null
cmake --build --preset windows --target paste_bench >/dev/null
exec scripts/wine-run build/windows/bench/paste_bench.exe "${1:-100000}"
