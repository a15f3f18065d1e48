#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when a C++ file of the tree is not laid out as clang-format writes it (the style is
# .clang-format at the root), showing where; `clang-format -i FILE` puts it right.
set -euo pipefail
source "$(dirname "$0")/source-files.sh"
cd "$(dirname "$0")/.."
if ! twipkit_source_files . | xargs -r -d '\n' -P "$(nproc)" -n 16 clang-format --dry-run --Werror; then
  echo "twipkit: the files above are not clang-formatted" >&2
  exit 1
fi
