#!/usr/bin/env bash
# Prepares this machine (Debian 12, as root) for building and testing:
# apt packages, the zh_CN.UTF-8 locale, and libpng cross-built for Windows
# into the build folder. Every step checks first, so a second run takes seconds.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$top/build}
deps=$build/deps

# Installed without recommends: fonts-wine, which holds the Marlett font that
# the caption buttons are drawn with, is only a recommendation of Wine's.
packages=(
  g++ g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  cmake ninja-build python3 doctest-dev libpng-dev zlib1g-dev libz-mingw-w64-dev
  wine64 fonts-wine xvfb x11-utils imagemagick fonts-wqy-microhei locales
  clang libclang-rt-14-dev valgrind dpkg-dev xz-utils ca-certificates
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The posix-thread flavour of the cross compiler is the one the toolchain file names.
if ! locale -a 2>/dev/null | grep -qi '^zh_CN\.utf-\?8$'; then
  sed -i 's/^# *\(zh_CN.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^zh_CN.UTF-8 UTF-8' /etc/locale.gen || echo 'zh_CN.UTF-8 UTF-8' >> /etc/locale.gen
  locale-gen >/dev/null
fi

"$top/scripts/build-libpng-mingw.sh" "$deps"
