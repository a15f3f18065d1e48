#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The README's FetchContent example, exactly as written there, builds twipkit's sources
# from the folder beside it as part of its own build, and runs. twipkit is a guest there:
# the consumer's own warning stays a warning, none of twipkit's tests, benchmarks or
# programs is built or looked for, and the picture decoder given (as a cross-build gives
# one that runs on the building machine) is used instead of one built.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/consumer-common.sh"

consumer_sources
readme_block cmake FetchContent >"$app/CMakeLists.txt"
[ -s "$app/CMakeLists.txt" ] || fail "no FetchContent example found in $readme"
ln -s "$TWIPKIT_SOURCE_DIR" "$e2e_work/twipkit"

consumer_cmake_build -DTWIPKIT_EMBED_PICTURE="$TWIPKIT_EMBED_PICTURE"
twipkit_build=$app/build/_deps/twipkit-build
[ -d "$twipkit_build" ] || fail "twipkit's sources were not built in $twipkit_build"
built=$(cd "$twipkit_build" && find . -type f -executable -name 'twipkit-*')
[ -z "$built" ] || fail "programs built as a guest: $built"
looked_for=$(grep -E '^(GTEST_[A-Z_]*|GTest_DIR|benchmark_DIR|X11_X11_INCLUDE_PATH)[:=]' \
  "$app/build/CMakeCache.txt" || true)
[ -z "$looked_for" ] || fail "what only twipkit's own tests need was looked for: $looked_for"

consumer_run "$app/build/bar_demo"
echo "FetchContent consumer: built with twipkit's sources, printed value $consumer_value, closed with status 0"
