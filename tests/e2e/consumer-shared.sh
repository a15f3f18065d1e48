#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The README's find_package example builds against an install of the shared libraries, and
# runs on the installed ones alone: each twipkit library it loads comes from the install,
# none from the build that made them.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/consumer-common.sh"

consumer_sources
readme_block cmake find_package >"$app/CMakeLists.txt"
[ -s "$app/CMakeLists.txt" ] || fail "no find_package example found in $readme"

prefix=$e2e_work/prefix
cmake --install "$TWIPKIT_PACKAGE_BUILD_DIR" --prefix "$prefix" >"$e2e_work/install.log" 2>&1 ||
  fail "install failed: $(tail -5 "$e2e_work/install.log")"
libdir=$(dirname "$(find "$prefix" -name 'libtwipkit_sdl.so')")
consumer_cmake_build -DCMAKE_PREFIX_PATH="$prefix"
consumer_expect_libraries_from "$app/build/bar_demo" "$libdir"
! readelf -d "$app/build/bar_demo" | grep -F "$TWIPKIT_PACKAGE_BUILD_DIR" ||
  fail "the program looks for libraries in the build that made them"

consumer_run "$app/build/bar_demo"
echo "shared consumer: built against a shared install, printed value $consumer_value, closed with status 0"
