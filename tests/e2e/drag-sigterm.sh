#!/usr/bin/env bash
# SIGTERM to the demonstration program in the middle of a thumb drag, while its scroll bar
# confines the cursor to the track, ends it with status 0 and leaves the cursor free.
source "$(dirname "$0")/e2e.sh"
e2e_start_display

e2e_launch demo "$TWIPKIT_DEMO"
window=$(e2e_window_of "$e2e_app")
eval "$(xdotool getwindowgeometry --shell "$window")"
# The vertical bar's track: window pixels 536..565 across, 38..275 along.
track_x=$((X + 536 + 14))
track_bottom=$((Y + 38 + 237))
xdotool mousemove "$track_x" $((Y + 38 + 100)) mousedown 1
xdotool mousemove_relative -- 0 3
confined=false
for tries in $(seq 100); do
  xdotool mousemove_relative -- 0 2000
  read -r x y <<<"$(e2e_pointer)"
  if [ "$y" -lt "$track_bottom" ]; then
    confined=true
    break
  fi
  xdotool mousemove "$track_x" $((Y + 38 + 103))
  sleep 0.05
done
$confined || fail "the drag never confined the cursor"

kill -TERM "$e2e_app"
e2e_wait_exit "$e2e_app"
xdotool mouseup 1
[ "$e2e_status" -eq 0 ] || fail "exit status $e2e_status after SIGTERM, expected 0"
xdotool mousemove_relative -- 2000 2000
[ "$(e2e_pointer)" = "1279 1023" ] || fail "the cursor is held at $(e2e_pointer) after SIGTERM"
e2e_expect_silent demo
echo "drag-sigterm: SIGTERM during a drag ends with status 0 and frees the cursor"
