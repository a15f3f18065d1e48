#!/usr/bin/env bash
# SIGTERM or SIGINT during a confinement ends the program normally (status 0) and leaves
# the pointer free.
source "$(dirname "$0")/e2e.sh"
e2e_start_display

for signal in TERM INT; do
  e2e_launch "probe-$signal" "$TWIPKIT_CLIP_PROBE"
  e2e_window_of "$e2e_app" >/dev/null
  read -r left top right bottom _ <<<"$(e2e_report_line "probe-$signal" 2 inner)"
  xdotool mousemove_relative -- 1000 0
  read -r x y <<<"$(e2e_pointer)"
  [ "$x" -eq $((right - 1)) ] || fail "SIG$signal: pointer at $x $y was not confined before the signal"

  kill "-$signal" "$e2e_app"
  e2e_wait_exit "$e2e_app"
  [ "$e2e_status" -eq 0 ] || fail "SIG$signal: exit status $e2e_status, expected 0"
  xdotool mousemove_relative -- 1000 1000
  [ "$(e2e_pointer)" = "1279 1023" ] || fail "SIG$signal: pointer held at $(e2e_pointer) after the program ended"
done
echo "signals: SIGTERM and SIGINT end with status 0 and free the pointer"
