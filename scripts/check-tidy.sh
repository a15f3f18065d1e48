#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs clang-tidy (the checks in .clang-tidy at the root) over every source of a configured
# build and fails on any finding, naming each:
#   scripts/check-tidy.sh [BUILD_DIR] [JOBS]   (build/default and every processor by default)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$(cd "${1:-build/default}" 2>/dev/null && pwd) || build=${1:-build/default}
jobs=${2:-$(nproc)}
[ -f "$build/compile_commands.json" ] || { echo "twipkit: configure $build first" >&2; exit 2; }
log=$build/clang-tidy.log
status=0
tree=$(sed 's/[][\.*^$+?(){}|]/\\&/g' <<<"$root")
run-clang-tidy -p "$build" -j "$jobs" -quiet "^$tree/(?!build/)" >"$log" 2>&1 ||
  status=$?
findings=$(sed 's/\x1b\[[0-9;]*m//g' "$log" |
  grep -E '^/[^:]+:[0-9]+:[0-9]+: (warning|error):' | LC_ALL=C sort -u || true)
if [ -n "$findings" ] || [ "$status" -ne 0 ]; then
  # A header is reported through the build's include folders; it is shown by its own path.
  echo "${findings:-clang-tidy failed (status $status)}" |
    sed -E "s|^$build/include[^/]*/[^/]+/||; s|^$root/||" >&2
  echo "twipkit: clang-tidy found the above; its whole report is $log" >&2
  exit 1
fi
