#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows build, ./test's last step: installs the cross compiler and Wine when missing,
# builds the Windows libraries once (scripts/windows-deps.sh), makes the Wine prefix and
# starts its server, cross-builds the windows-cross preset, runs its suite under Wine and
# makes the zip.
#   scripts/windows.sh [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
jobs=${1:-$(nproc)}
TWIPKIT_PACKAGES+=("${TWIPKIT_WINDOWS_PACKAGES[@]}")
twipkit_install_packages
scripts/windows-deps.sh -j "$jobs" >/dev/null
# Before the build: the test discovery after each link runs the programs under Wine.
scripts/wine-prefix.sh
# Afresh: pkg-config's answers are kept in the cache, and the libraries' folder may be new.
cmake --preset windows-cross --fresh >/dev/null
cmake --build --preset windows-cross -j "$jobs"
ctest --preset windows-cross -j "$jobs"
(cd build/windows-cross && cpack -G ZIP)
