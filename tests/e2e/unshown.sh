#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A window that cannot be shown ends the program with one line naming the cause and status
# 2, instead of leaving it running with nothing to see: on an 8-bit X server, whose visual
# SDL has no pixel format for, at once; under a window manager that does not answer (a
# stopped openbox), once the window has not been mapped for 5 s.
source "$(dirname "$0")/e2e.sh"

expect_one_line() {  # name expected-line-pattern
  local line
  line=$(cat "$e2e_work/$1.err")
  [ ! -s "$e2e_work/$1.out" ] || fail "$1: wrote to stdout"
  [[ $line == $2 && $line != *$'\n'* ]] || fail "$1: stderr was: $(head -c 600 "$e2e_work/$1.err")"
  echo "$1: status $e2e_status, '$line'"
}

e2e_start_display 1280x1024x8
e2e_launch eight-bit "$TWIPKIT_DEMO"
e2e_wait_exit "$e2e_app"
[ "$e2e_status" -eq 2 ] || fail "8-bit server: exit status $e2e_status, expected 2"
expect_one_line eight-bit "twipkit-demo: SDL cannot draw in its window: * visual of depth 8, *"

e2e_start_display
e2e_start_openbox
# A stopped process takes no signal but SIGKILL and SIGCONT: it is let go on the way out.
trap 'kill -CONT "$e2e_openbox" 2>/dev/null; e2e_cleanup' EXIT
kill -STOP "$e2e_openbox"
e2e_launch stopped-manager "$TWIPKIT_DEMO"
e2e_wait_exit "$e2e_app"
[ "$e2e_status" -eq 2 ] || fail "stopped window manager: exit status $e2e_status, expected 2"
expect_one_line stopped-manager \
  "twipkit-demo: the window manager of the X display \"$DISPLAY\" did not map its window within 5 s"
