#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libraries the Windows cross build links, from Debian's own source packages
# (apt-get source, through a deb-src entry this script adds when there is none), with
# mingw-w64's posix compiler, into a cache folder named after what they are built from:
# the source versions apt offers, the compiler's version and this script. A second run
# finds that folder and builds nothing. Prints the folder; the link "current" beside it
# names it too, for cmake/mingw-w64.cmake.
#   scripts/windows-deps.sh [-j JOBS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
[ "${1:-}" = -j ] && jobs=$2

# Built in this order: each links those before it.
TWIPKIT_WINDOWS_SOURCES=(zlib libpng1.6 freetype libsdl2 libsdl2-image googletest)
triple=x86_64-w64-mingw32
cache=${XDG_CACHE_HOME:-$HOME/.cache}/twipkit/windows-deps

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

ensure_deb_src() {
  grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/ && return 0
  local main=/etc/apt/sources.list.d/debian.sources
  [ -f "$main" ] || { echo "twipkit: no $main to take a deb-src entry from" >&2; exit 1; }
  echo "twipkit: adding a deb-src entry beside $main" >&2
  sed 's/^Types: deb$/Types: deb-src/' "$main" |
    as_root tee /etc/apt/sources.list.d/twipkit-deb-src.sources >/dev/null
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
}

# A source package's versions that apt offers, newest first.
source_versions() {
  apt-cache showsrc --only-source "$1" | sed -n 's/^Version: //p' | sort -u |
    sort -r -V
}

cache_key() {
  {
    local pkg
    for pkg in "${TWIPKIT_WINDOWS_SOURCES[@]}"; do echo "$pkg $(source_versions "$pkg" | tr '\n' ' ')"; done
    "$triple-g++-posix" --version | head -n 1
    # What the files say, wherever the script is started from.
    cat "$0" "$root/cmake/mingw-w64.cmake" | sha256sum
  } | sha256sum | cut -c1-16
}

# Unpacks the newest version of a source package that can be fetched (a mirror may lack the
# newest) into the current folder and prints its folder and version.
fetch_source() {
  local pkg=$1 version
  for version in $(source_versions "$pkg"); do
    if apt-get source -qq "$pkg=$version" >/dev/null 2>&1; then
      local upstream=${version#*:}
      upstream=${upstream%-*}
      echo "$pkg-$upstream $version"
      return 0
    fi
  done
  echo "twipkit: could not fetch any source of $pkg" >&2
  exit 1
}

# Configures, builds and installs one CMake project of the sources into the prefix.
cmake_install() {
  local src=$1
  shift
  cmake -S "$src" -B "$src/build-windows" -G "Unix Makefiles" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DTWIPKIT_WINDOWS_DEPS="$prefix" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    "$@" >"$src.log" 2>&1 &&
    cmake --build "$src/build-windows" -j "$jobs" >>"$src.log" 2>&1 &&
    cmake --install "$src/build-windows" >>"$src.log" 2>&1 ||
    { tail -n 40 "$src.log" >&2; echo "twipkit: building $src failed; the log is $work/$src.log" >&2; exit 1; }
}

# Debian's zlib source leaves out the Windows resource file its DLL needs: the static library
# is built alone and goes into the DLLs that use it.
zlib_install() {
  local src=$1
  cmake -S "$src" -B "$src/build-windows" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
    -DTWIPKIT_WINDOWS_DEPS="$prefix" -DCMAKE_BUILD_TYPE=Release >"$src.log" 2>&1 &&
    cmake --build "$src/build-windows" -j "$jobs" --target zlibstatic >>"$src.log" 2>&1 ||
    { tail -n 40 "$src.log" >&2; echo "twipkit: building $src failed; the log is $work/$src.log" >&2; exit 1; }
  mkdir -p "$prefix/include" "$prefix/lib"
  cp "$src/zlib.h" "$src/build-windows/zconf.h" "$prefix/include/"
  cp "$src/build-windows/libzlibstatic.a" "$prefix/lib/libz.a"
  mkdir -p "$prefix/lib/pkgconfig"
  local version
  version=$(sed -n 's/^#define ZLIB_VERSION "\(.*\)"/\1/p' "$src/zlib.h")
  printf '%s\n' "prefix=$prefix" 'libdir=${prefix}/lib' 'includedir=${prefix}/include' '' \
    'Name: zlib' 'Description: zlib compression library' "Version: $version" \
    'Libs: -L${libdir} -lz' 'Cflags: -I${includedir}' >"$prefix/lib/pkgconfig/zlib.pc"
}

build_one() {
  local pkg=$1 src=$2
  case $pkg in
    zlib) zlib_install "$src" ;;
    libpng1.6) cmake_install "$src" -DPNG_TESTS=OFF -DPNG_STATIC=OFF -DPNG_EXECUTABLES=OFF ;;
    freetype)
      # DejaVu Sans needs neither compressed fonts, nor PNG glyphs, nor shaping.
      cmake_install "$src" -DBUILD_SHARED_LIBS=ON -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
        -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON ;;
    libsdl2)
      # Programs keep their own main (no SDL2main) and choose their own subsystem.
      cmake_install "$src" -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF \
        -DSDL2_DISABLE_SDL2MAIN=ON ;;
    libsdl2-image)
      # The library's pictures are .ico, .bmp and PNG, read and written through libpng.
      cmake_install "$src" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
        -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_BACKEND_WIC=OFF \
        -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
        -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_PNG=ON ;;
    googletest) cmake_install "$src" -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON ;;
    *) echo "twipkit: no build for $pkg" >&2; exit 1 ;;
  esac
}

# The compiler's own runtime DLLs, which every program built with it loads.
copy_runtime() {
  local name dll
  for name in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    dll=$("$triple-g++-posix" -print-file-name="$name")
    [ -f "$dll" ] || dll=/usr/$triple/lib/$name
    cp "$dll" "$prefix/bin/"
  done
}

ensure_deb_src
key=$(cache_key)
prefix=$cache/$key
if [ ! -f "$prefix/versions.txt" ]; then
  echo "twipkit: building the Windows libraries into $prefix..." >&2
  rm -rf "$prefix" "$prefix.work"
  work=$prefix.work
  mkdir -p "$work" "$prefix/bin"
  cd "$work"
  versions=()
  for pkg in "${TWIPKIT_WINDOWS_SOURCES[@]}"; do
    read -r src version < <(fetch_source "$pkg")
    build_one "$pkg" "$src"
    versions+=("$pkg $version")
  done
  copy_runtime
  cd "$cache"
  rm -rf "$work"
  printf '%s\n' "${versions[@]}" >"$prefix/versions.txt"
fi
ln -sfn "$key" "$cache/current"
echo "$prefix"
