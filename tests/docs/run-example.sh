#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a control page's example program under a private X server: it must show its window,
# print what the page says it prints as it opens (the file given, empty when the page says
# nothing), end with status 0 when its window is closed, and write nothing to stderr.
#   run-example.sh PROGRAM PRINTS
source "$(dirname "$0")/../e2e/e2e.sh"

program=$1
prints=$2
e2e_start_display
e2e_launch example "$program"
window=$(e2e_window_of "$e2e_app")
# Load has run before the window shows, and each line is flushed as it is printed.
expected_lines=$(wc -l <"$prints")
opening=$(head -n "$expected_lines" "$e2e_work/example.out")
[ "$opening" = "$(cat "$prints")" ] ||
  fail "$(basename "$program") printed '$opening' as it opened, the page says '$(cat "$prints")'"
"$X11_CLOSE_WINDOW" "$window"
e2e_wait_exit "$e2e_app"
[ "$e2e_status" -eq 0 ] || fail "exit status $e2e_status after closing, expected 0"
[ ! -s "$e2e_work/example.err" ] || fail "it wrote to stderr"
echo "$(basename "$program"): opened, printed what its page says, closed with status 0"
