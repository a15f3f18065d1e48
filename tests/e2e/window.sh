#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The demonstration window opens centred with a client area of 8550 x 4860 twips and its
# caption; asking it to close, as a window manager does, ends the program with status 0,
# and so does another client destroying the window.
source "$(dirname "$0")/e2e.sh"
e2e_start_display

e2e_launch demo "$TWIPKIT_DEMO"
window=$(e2e_window_of "$e2e_app")

eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH x $HEIGHT" = "570 x 324" ] || fail "client area $WIDTH x $HEIGHT, expected 570 x 324"
[ "$X $Y" = "355 350" ] || fail "window at $X $Y, expected centred at 355 350"
caption=$(xdotool getwindowname "$window")
[[ $caption == twipkit* ]] || fail "caption '$caption' does not name the application"

"$X11_CLOSE_WINDOW" "$window"
e2e_wait_exit "$e2e_app"
[ "$e2e_status" -eq 0 ] || fail "exit status $e2e_status after closing, expected 0"
e2e_expect_silent demo

e2e_launch destroyed "$TWIPKIT_DEMO"
window=$(e2e_window_of "$e2e_app")
xdotool windowclose "$window"
e2e_wait_exit "$e2e_app"
[ "$e2e_status" -eq 0 ] || fail "exit status $e2e_status after another client destroyed the window"
e2e_expect_silent destroyed
echo "window: 570 x 324 at 355,350, '$caption', closed with status 0, destroyed with status 0"
