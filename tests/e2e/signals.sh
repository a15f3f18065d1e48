#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Ending the program while it confines the pointer (a button held), by SIGTERM, by SIGINT or
# by closing its window, ends it normally (status 0) and leaves the pointer free.
source "$(dirname "$0")/e2e.sh"
e2e_start_display

for ending in SIGTERM SIGINT close; do
  e2e_launch "probe-$ending" "$TWIPKIT_CLIP_PROBE"
  window=$(e2e_window_of "$e2e_app")
  e2e_report_line "probe-$ending" 1 desktop >/dev/null
  xdotool mousemove --window "$window" 20 20 mousedown 1
  kill -USR1 "$e2e_app"
  read -r left top right bottom _ <<<"$(e2e_report_line "probe-$ending" 2 inner)"
  xdotool mousemove_relative -- 1000 0
  read -r x y <<<"$(e2e_pointer)"
  [ "$x" -eq $((right - 1)) ] || fail "$ending: pointer at $x $y was not confined before"

  case $ending in
    close) "$X11_CLOSE_WINDOW" "$window" ;;
    *) kill "-${ending#SIG}" "$e2e_app" ;;
  esac
  e2e_wait_exit "$e2e_app"
  [ "$e2e_status" -eq 0 ] || fail "$ending: exit status $e2e_status, expected 0"
  xdotool mousemove_relative -- 1000 1000
  [ "$(e2e_pointer)" = "1279 1023" ] || fail "$ending: pointer held at $(e2e_pointer) after the program ended"
  xdotool mouseup 1
done
echo "signals: SIGTERM, SIGINT and closing end with status 0 and free the pointer"
