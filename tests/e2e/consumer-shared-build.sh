#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds twipkit's shared libraries and programs as the package preset does, in a folder of
# the build tree, and makes their Debian package: what the shared and Debian consumers use.
set -euo pipefail
build=$TWIPKIT_PACKAGE_BUILD_DIR
log=$build.log
cd "$TWIPKIT_SOURCE_DIR"
{
  cmake --preset package -B "$build" -DTWIPKIT_SANITIZE="${TWIPKIT_SANITIZE:-OFF}" &&
    cmake --build "$build" -j 4 &&
    (cd "$build" && cpack -G DEB)
} >"$log" 2>&1 || {
  tail -40 "$log" >&2
  echo "FAIL: the shared build or its package failed; the whole log is $log" >&2
  exit 1
}
echo "shared build and package: $(ls "$build"/twipkit_*.deb)"
