#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Each program answers --help with its usage and --version with its name and the project's
# version, on stdout with status 0 and without a display; any other argument is one line on
# stderr, with the usage, and status 2. So does a consumer's program that passes main's
# arguments and says nothing of itself.
source "$(dirname "$0")/e2e.sh"

version=$(sed -n 's/^project(twipkit VERSION \([0-9.]*\) .*/\1/p' "$TWIPKIT_SOURCE_DIR/CMakeLists.txt")
[ -n "$version" ] || fail "no project version in CMakeLists.txt"

# Runs a program without a display; sets status.
run() {  # path arguments...
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$@" >"$e2e_work/out" 2>"$e2e_work/err" \
    </dev/null || status=$?
}

expect() {  # what expected-status expected-stdout expected-stderr
  [ "$status" -eq "$2" ] || fail "$1: exit status $status, expected $2"
  [ "$(cat "$e2e_work/out")" = "$3" ] || fail "$1: stdout was: $(head -c 600 "$e2e_work/out")"
  [ "$(cat "$e2e_work/err")" = "$4" ] || fail "$1: stderr was: $(head -c 600 "$e2e_work/err")"
}

for path in "$TWIPKIT_DEMO" "$TWIPKIT_GALLERY"; do
  name=$(basename "$path")
  usage="usage: $name [--video-driver DRIVER] [--record FILE [--record-checksums N]] [--scale S] [--help | --version]"

  run "$path" --help
  [ "$status" -eq 0 ] || fail "$name --help: exit status $status, expected 0"
  [ ! -s "$e2e_work/err" ] || fail "$name --help wrote to stderr: $(head -c 600 "$e2e_work/err")"
  [ "$(head -n1 "$e2e_work/out")" = "$usage" ] || fail "$name --help began: $(head -n1 "$e2e_work/out")"
  for words in "--version" "ends with status 2" "status 3" "xvfb-run -a $path" "--record FILE" \
    "TWIPKIT_RECORD=FILE" "--record-checksums N" "--scale S" "TWIPKIT_SCALE=S"; do
    grep -qF -- "$words" "$e2e_work/out" || fail "$name --help does not say '$words'"
  done

  run "$path" --version
  expect "$name --version" 0 "$name $version" ""

  while IFS='|' read -r arguments refusal; do
    read -r -a words <<<"$arguments"
    run "$path" "${words[@]}"
    expect "$name $arguments" 2 "" "$name: $refusal; $usage"
  done <<'CASES'
--frob|unknown argument "--frob"
-h|unknown argument "-h"
window.png|unknown argument "window.png"
--help --version|--help takes no other argument, not "--version"
--version now|--version takes no other argument, not "now"
--video-driver|--video-driver needs the name of a driver (x11, wayland)
--record|--record needs the name of a file
--record a.twiprec --record-checksums|--record-checksums needs a number of frames
--record a.twiprec --record-checksums 1.5|--record-checksums takes a number of frames from 0 to 1000000, not "1.5"
--record a.twiprec --record-checksums -1|--record-checksums takes a number of frames from 0 to 1000000, not "-1"
--scale|--scale needs a scale (1, 1.25, 1.5, 2, 3)
--scale 1.75|--scale takes one of 1, 1.25, 1.5, 2, 3, not "1.75"
CASES

  # A recording that cannot be written is said before the display is asked for.
  run "$path" --record /nonexistent/session.twiprec
  expect "$name --record /nonexistent/session.twiprec" 2 "" \
    "$name: cannot write /nonexistent/session.twiprec: No such file or directory"
  TWIPKIT_SCALE=4 run "$path"
  expect "$name with TWIPKIT_SCALE=4" 2 "" \
    "$name: TWIPKIT_SCALE takes one of 1, 1.25, 1.5, 2, 3, not \"4\"; $usage"
  TWIPKIT_RECORD=/nonexistent/env.twiprec run "$path"
  expect "$name with TWIPKIT_RECORD" 2 "" \
    "$name: cannot write /nonexistent/env.twiprec: No such file or directory"
done

# A program that says nothing of itself still answers both.
probe=$(basename "$TWIPKIT_DESKTOP_PROBE")
run "$TWIPKIT_DESKTOP_PROBE" --version
expect "$probe --version" 0 "$probe (no version given)" ""
run "$TWIPKIT_DESKTOP_PROBE" --help
[ "$status" -eq 0 ] && grep -qx "  --help                 show this help and end" "$e2e_work/out" ||
  fail "$probe --help: status $status, stdout: $(head -c 600 "$e2e_work/out")"
run "$TWIPKIT_DESKTOP_PROBE" --frob
expect "$probe --frob" 2 "" "$probe: unknown argument \"--frob\"; usage: $probe [--video-driver DRIVER] [--record FILE [--record-checksums N]] [--scale S] [--help | --version]"

run "$TWIPKIT_SNAPSHOT" --version
expect "twipkit-snapshot --version" 0 "twipkit-snapshot $version" ""
echo "arguments: --help and --version answered with status 0 (version $version), others refused with status 2"
