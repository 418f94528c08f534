#!/usr/bin/env bash
# Cross-builds libpng as a static Windows library from the upstream tarball of
# Debian's libpng1.6 source package. The source entry is derived from the
# machine's own apt sources and kept, with its package lists, under the build
# folder, so the system's apt configuration is left as it is.
set -euo pipefail

# Absolute: apt reads its folders relative to its own root, and the build
# below runs from inside the source tree.
mkdir -p "$1"
deps=$(cd "$1" && pwd)
prefix=$deps/mingw
if [ -f "$prefix/lib/libpng16.a" ] && [ -f "$prefix/include/png.h" ]; then
  exit 0
fi

work=$deps/libpng-src
apt_dir=$deps/apt
rm -rf "$work" "$apt_dir"
mkdir -p "$work" "$apt_dir/lists/partial" "$apt_dir/sources.list.d" "$prefix/lib" "$prefix/include"

# One deb-src stanza for every deb stanza of the existing sources that points
# at a Debian archive; third-party repositories carry no libpng source.
emit_sources() {
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk '
      function flush() {
        if (types ~ /(^| )deb( |$)/ && uris ~ /debian/) {
          print "Types: deb-src"; print "URIs: " uris; print "Suites: " suites
          print "Components: " comps
          if (key != "") print "Signed-By: " key
          print ""
        }
        types = uris = suites = comps = key = ""
      }
      /^[[:space:]]*$/ { flush(); next }
      /^#/ { next }
      /^Types:/ { sub(/^Types:[[:space:]]*/, ""); types = $0 }
      /^URIs:/ { sub(/^URIs:[[:space:]]*/, ""); uris = $0 }
      /^Suites:/ { sub(/^Suites:[[:space:]]*/, ""); suites = $0 }
      /^Components:/ { sub(/^Components:[[:space:]]*/, ""); comps = $0 }
      /^Signed-By:/ { sub(/^Signed-By:[[:space:]]*/, ""); key = $0 }
      END { flush() }' "$f"
  done
}
emit_sources > "$apt_dir/sources.list.d/derived.sources"
{
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    grep -E '^[[:space:]]*deb[[:space:]]' "$f" | grep debian | sed -E 's/^[[:space:]]*deb[[:space:]]/deb-src /' || true
  done
} > "$apt_dir/sources.list"

apt_opts=(
  -o "Dir::Etc::SourceList=$apt_dir/sources.list"
  -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists"
  -o "Dir::Cache=$apt_dir/cache"
  -o "APT::Sandbox::User=root"
)
mkdir -p "$apt_dir/cache/archives/partial"
apt-get "${apt_opts[@]}" -q update >/dev/null 2>&1 || true

mapfile -t versions < <(apt-cache "${apt_opts[@]}" showsrc libpng1.6 2>/dev/null | sed -n 's/^Version: //p' | sort -rV | uniq)
[ ${#versions[@]} -gt 0 ] || { echo "setup: no libpng1.6 source package in the apt sources" >&2; exit 1; }

tarball=
for v in "${versions[@]}"; do
  rm -f "$work"/*
  if (cd "$work" && apt-get "${apt_opts[@]}" -q source --download-only "libpng1.6=$v" >/dev/null 2>&1); then
    tarball=$(ls "$work"/libpng1.6_*.orig.tar.* 2>/dev/null | head -n 1 || true)
    [ -n "$tarball" ] && break
  fi
  echo "setup: libpng1.6 $v could not be fetched, trying the next version" >&2
done
[ -n "$tarball" ] || { echo "setup: no libpng1.6 source could be fetched" >&2; exit 1; }

mkdir -p "$work/src"
tar -xf "$tarball" -C "$work/src" --strip-components=1
cd "$work/src"
cp scripts/pnglibconf.h.prebuilt pnglibconf.h
sources="png.c pngerror.c pngget.c pngmem.c pngpread.c pngread.c pngrio.c pngrtran.c pngrutil.c pngset.c pngtrans.c pngwio.c pngwrite.c pngwtran.c pngwutil.c"
printf '%s\n' $sources | xargs -P "$(nproc)" -I{} x86_64-w64-mingw32-gcc-posix -O2 -DPNG_INTEL_SSE_OPT=0 -I. -c {}
x86_64-w64-mingw32-ar rcs "$prefix/lib/libpng16.a" ./*.o
cp png.h pngconf.h pnglibconf.h "$prefix/include/"
echo "setup: libpng $(basename "$tarball") cross-built into $prefix"
