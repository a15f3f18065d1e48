#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fuzzes every target with clang's libFuzzer under AddressSanitizer and UBSan:
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]
# (600 s each and every target by default). Each starts from its corpus in fuzz/corpus;
# what it finds new is kept in build/fuzz/fuzz/found/TARGET and a crash in
# build/fuzz/crashes/, never in the source tree.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
TWIPKIT_PACKAGES+=(clang libclang-rt-14-dev)
twipkit_install_packages
seconds=${1:-600}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/*Fuzz.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi
twipkit_build fuzz "${targets[@]}"
mkdir -p build/fuzz/crashes
for target in "${targets[@]}"; do
  found=build/fuzz/fuzz/found/$target
  mkdir -p "$found"
  echo "== $target: $seconds s"
  "build/fuzz/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix=build/fuzz/crashes/"$target"- "$found" "fuzz/corpus/$target"
done
