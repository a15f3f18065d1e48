#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Shared by ./run and ./test: installs the Debian packages the build needs when any is
# missing, then configures and builds the given CMake preset.
set -euo pipefail

TWIPKIT_PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libfreetype-dev libfontconfig-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  libwayland-dev libdecor-0-plugin-1-cairo libx11-dev libxrandr-dev xvfb xauth xdotool imagemagick x11-utils
  x11-xserver-utils
  mount
  openbox
  weston xwayland
  libxtst-dev
  libxdamage-dev
  clang-format clang-tidy
  lintian
)
# What the Windows build adds, installed by scripts/windows.sh alone: the cross compiler,
# dpkg-dev for apt-get source, Wine to run what it builds, unzip to open its zip.
TWIPKIT_WINDOWS_PACKAGES=(
  gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix
  dpkg-dev
  wine wine64
  unzip
)

twipkit_missing_packages() {
  local pkg
  for pkg in "${TWIPKIT_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || echo "$pkg"
  done
}

twipkit_install_packages() {
  local missing
  missing=$(twipkit_missing_packages)
  [ -z "$missing" ] && return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "twipkit: need root or sudo to install: $missing" >&2; exit 1; }
    sudo=(sudo)
  fi
  echo "twipkit: installing $(echo $missing | tr '\n' ' ')" >&2
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  # shellcheck disable=SC2086
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >/dev/null
}

# Configures and builds a preset: every target, or only those named after it.
twipkit_build() {
  local preset=$1
  shift
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$(nproc)" "${targets[@]}"
}

# The same, showing one line of progress; the build's own output is kept in a log and shown
# only when the build fails.
twipkit_build_quietly() {
  local preset=$1
  mkdir -p build
  local log=build/$preset.log
  echo "twipkit: building $preset${2:+: ${*:2}}..." >&2
  if ! twipkit_build "$@" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "twipkit: the build failed; the whole log is $log" >&2
    exit 1
  fi
}
