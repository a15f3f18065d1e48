#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# On a 640 x 480 screen the gallery, wider than the screen, opens with its left edge at the
# screen's and centred up and down; the demonstration window, which fits, opens centred.
source "$(dirname "$0")/e2e.sh"
e2e_start_display 640x480x24

for program in gallery demo; do
  case $program in
    gallery) binary=$TWIPKIT_GALLERY expected="764 x 363 at 0,58" ;;
    demo) binary=$TWIPKIT_DEMO expected="570 x 324 at 35,78" ;;
  esac
  e2e_launch "$program" "$binary"
  window=$(e2e_window_of "$e2e_app")
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "$WIDTH x $HEIGHT at $X,$Y" = "$expected" ] ||
    fail "$program: $WIDTH x $HEIGHT at $X,$Y, expected $expected"
  "$X11_CLOSE_WINDOW" "$window"
  e2e_wait_exit "$e2e_app"
  [ "$e2e_status" -eq 0 ] || fail "$program: exit status $e2e_status after closing, expected 0"
  e2e_expect_silent "$program"
  echo "$program on 640 x 480: $expected"
done
