#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The README's pkg-config command for a static install, exactly as written there with the
# consumer's warning flags and its own warning added, builds the example program against a
# fresh static install: pkg-config names every library a static link needs, in order. The
# program runs as the CMake one does.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/consumer-common.sh"

consumer_sources
block=$(readme_block sh pkg-config)
command=$(readme_command "$block" "against a static install")
[ -n "$command" ] || fail "no pkg-config command for a static install found in $readme"

prefix=$e2e_work/prefix
cmake --install "$TWIPKIT_BUILD_DIR" --prefix "$prefix" >"$e2e_work/install.log" 2>&1 ||
  fail "install failed: $(tail -5 "$e2e_work/install.log")"
PKG_CONFIG_PATH=$(dirname "$(find "$prefix" -name twipkit.pc)")
export PKG_CONFIG_PATH
(cd "$app" && eval "$command $consumer_flags own_warning.cpp") >"$e2e_work/build.log" 2>&1 ||
  fail "build failed: $(grep -m5 -E 'error|warning' "$e2e_work/build.log")"
consumer_expect_own_warning "$e2e_work/build.log"

consumer_run "$app/bar_demo"
echo "pkg-config consumer: built against a static install, printed value $consumer_value, closed with status 0"
