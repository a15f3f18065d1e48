#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The README's find_package example, exactly as written there, builds against a fresh
# static install with the compiler's default language level, its own warning left a
# warning, and runs: a press on its bar's track prints the value, and closing the window
# ends it with status 0.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/consumer-common.sh"

consumer_sources
readme_block cmake find_package >"$app/CMakeLists.txt"
[ -s "$app/CMakeLists.txt" ] || fail "no find_package example found in $readme"

cmake --install "$TWIPKIT_BUILD_DIR" --prefix "$e2e_work/prefix" >"$e2e_work/install.log" 2>&1 ||
  fail "install failed: $(tail -5 "$e2e_work/install.log")"
consumer_cmake_build -DCMAKE_PREFIX_PATH="$e2e_work/prefix"
! ldd "$app/build/bar_demo" | grep -q libtwipkit_ || fail "a static install left shared libraries to load"

consumer_run "$app/build/bar_demo"
echo "consumer example: built against a static install, printed value $consumer_value, closed with status 0"
