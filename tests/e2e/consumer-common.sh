#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Shared by the consumer tests: each builds the README's example program one way, exactly
# as the README writes it, and runs it. Sourced after e2e.sh.

readme=$TWIPKIT_SOURCE_DIR/README.md
app=$e2e_work/app
mkdir -p "$app"

# The first block of a language in the README's section on other projects, or in its
# subsection whose heading holds the given words.
readme_block() {  # lang [subsection]
  awk -v lang="$1" -v sub_heading="${2:-}" '
    /^## Using twipkit from another CMake project/ { section = 1; here = (sub_heading == ""); next }
    section && /^## / { exit }
    section && /^### / { here = (sub_heading != "" && index($0, sub_heading) > 0); next }
    section && here && $0 == "```" lang { inside = 1; next }
    inside && $0 == "```" { exit }
    inside { print }
  ' "$readme"
}

# The line after the comment naming it in a block: the block's command for one kind of
# install.
readme_command() {  # block comment
  awk -v comment="# $2" 'found { print; exit } $0 == comment { found = 1 }' <<<"$1"
}

# The example's main.cpp, and beside it a file of the consumer's own that draws a warning:
# twipkit must leave it a warning.
consumer_sources() {
  readme_block cpp >"$app/main.cpp"
  [ -s "$app/main.cpp" ] || fail "no example program found in $readme"
  cat >"$app/own_warning.cpp" <<'EOF'
int consumer_own_warning(int unused) { return 0; }
EOF
}

# The consumer's warning flags: -Wall -Wextra -Wpedantic and no -Werror of its own.
consumer_flags="-Wall -Wextra -Wpedantic ${TWIPKIT_CONSUMER_FLAGS:-}"

# Fails unless the build's one warning is the consumer's own, still a warning: twipkit's
# headers (and, built from its sources, twipkit itself) warn of nothing, and none of
# twipkit's flags made a warning an error.
consumer_expect_own_warning() {  # build log
  local log=$1
  grep -q 'own_warning.cpp.*warning: unused parameter' "$log" ||
    fail "the consumer's own warning did not show as a warning: $(grep -m3 -E 'error|warning' "$log")"
  local others
  others=$(grep -E 'warning:|error:' "$log" | grep -v 'own_warning.cpp' || true)
  [ -z "$others" ] || fail "warnings beside the consumer's own: $(head -c 1500 <<<"$others")"
}

# Builds a CMake consumer whose CMakeLists.txt is already in $app, with the consumer's
# flags and whatever else is given to cmake; its own warning joins the program.
consumer_cmake_build() {  # cmake arguments...
  echo 'target_sources(bar_demo PRIVATE own_warning.cpp)' >>"$app/CMakeLists.txt"
  cmake -S "$app" -B "$app/build" -DCMAKE_CXX_FLAGS="$consumer_flags" "$@" \
    >"$e2e_work/configure.log" 2>&1 ||
    fail "configure failed: $(tail -20 "$e2e_work/configure.log")"
  cmake --build "$app/build" -j 4 >"$e2e_work/build.log" 2>&1 ||
    fail "build failed: $(grep -m5 -E 'error|warning' "$e2e_work/build.log")"
  consumer_expect_own_warning "$e2e_work/build.log"
}

# Fails unless the program loads each twipkit library it needs from under the folder given.
consumer_expect_libraries_from() {  # program folder
  local loaded
  loaded=$(ldd "$1" | grep -E '^\s*libtwipkit_' || true)
  [ -n "$loaded" ] || fail "$1 loads no twipkit library: $(ldd "$1")"
  local stray
  stray=$(grep -v -F "=> $2/" <<<"$loaded" || true)
  [ -z "$stray" ] || fail "twipkit libraries loaded from elsewhere than $2: $stray"
  echo "$(wc -l <<<"$loaded") twipkit libraries, each from $2"
}

# Runs the example under a private display: a press on its bar's track prints the value,
# and closing the window ends it with status 0. Sets consumer_value to the value.
consumer_run() {  # program
  e2e_start_display
  e2e_launch example "$1"
  local window
  window=$(e2e_window_of "$e2e_app")
  eval "$(xdotool getwindowgeometry --shell "$window")"
  # The middle of the bar's track, 40 px into the window's 29 px wide bar at x 40.
  xdotool mousemove --sync $((X + 54)) $((Y + 150)) click 1
  consumer_value=$(e2e_report_line example 1 value)
  [ "$consumer_value" -gt 0 ] ||
    fail "a press in the middle of the track printed value $consumer_value"
  "$X11_CLOSE_WINDOW" "$window"
  e2e_wait_exit "$e2e_app"
  [ "$e2e_status" -eq 0 ] || fail "exit status $e2e_status after closing, expected 0"
}
