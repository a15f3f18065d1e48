#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The README's consumer example, exactly as written there, builds against a fresh install
# with the compiler's default language level and no warnings, and runs: a press on its
# bar's track prints the value, and closing the window ends it with status 0.
source "$(dirname "$0")/e2e.sh"

readme=$TWIPKIT_SOURCE_DIR/README.md
app=$e2e_work/app
mkdir -p "$app"
e2e_readme_block "$readme" cmake >"$app/CMakeLists.txt"
e2e_readme_block "$readme" cpp >"$app/main.cpp"
[ -s "$app/CMakeLists.txt" ] && [ -s "$app/main.cpp" ] || fail "no example found in $readme"

cmake --install "$TWIPKIT_BUILD_DIR" --prefix "$e2e_work/prefix" >"$e2e_work/install.log" 2>&1 ||
  fail "install failed: $(tail -5 "$e2e_work/install.log")"
cmake -S "$app" -B "$app/build" -DCMAKE_PREFIX_PATH="$e2e_work/prefix" \
  -DCMAKE_CXX_FLAGS="-Wall -Wextra -Wpedantic -Werror ${TWIPKIT_CONSUMER_FLAGS:-}" >"$e2e_work/configure.log" 2>&1 ||
  fail "configure failed: $(tail -20 "$e2e_work/configure.log")"
cmake --build "$app/build" >"$e2e_work/build.log" 2>&1 ||
  fail "build failed: $(grep -m5 -E 'error|warning' "$e2e_work/build.log")"

e2e_start_display
e2e_launch example "$app/build/bar_demo"
window=$(e2e_window_of "$e2e_app")
eval "$(xdotool getwindowgeometry --shell "$window")"
# The middle of the bar's track, 40 px into the window's 29 px wide bar at x 40.
xdotool mousemove --sync $((X + 54)) $((Y + 150)) click 1
value=$(e2e_report_line example 1 value)
[ "$value" -gt 0 ] || fail "a press in the middle of the track printed value $value"

"$X11_CLOSE_WINDOW" "$window"
e2e_wait_exit "$e2e_app"
[ "$e2e_status" -eq 0 ] || fail "exit status $e2e_status after closing, expected 0"
echo "consumer example: built against an install, printed value $value, closed with status 0"
