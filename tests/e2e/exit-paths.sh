#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every way the demonstration program can end, or lose its hold on the pointer, while a drag
# of its vertical thumb confines the cursor to the track: closing the window, SIGINT,
# SIGTERM, SIGKILL, another client taking the input focus, another client's pointer grab
# when the drag would begin, the X server going away. After each the cursor is free (or no
# server is left), and the program ends as that path should. Prints one line a path:
# path | exit status | output | cursor after.
source "$(dirname "$0")/e2e.sh"
e2e_start_display
xvfb=${e2e_pids[-1]}

row() { printf '%-15s | %-6s | %-54s | %s\n' "$@"; }
row path status output "cursor after"

# Starts the program as name and confines the cursor with a thumb drag, the button held;
# sets demo, window and a point inside the track, track_x track_y.
start_confined() {  # name
  e2e_launch "$1" "$TWIPKIT_DEMO"
  demo=$e2e_app
  window=$(e2e_window_of "$demo")
  local WINDOW X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$window")"
  track_x=$((X + 536 + 14))
  track_y=$((Y + 38 + 150))
  e2e_confined_thumb_drag "$window"
}

expect_cursor_free() {  # path when
  e2e_cursor_free || fail "$1: the cursor is held at $(e2e_pointer) $2"
}

# Ends the program by closing its window and expects it to end as after a close.
close_normally() {  # path name
  "$X11_CLOSE_WINDOW" "$window"
  e2e_wait_exit "$demo"
  [ "$e2e_status" -eq 0 ] || fail "$1: exit status $e2e_status after closing, expected 0"
  e2e_expect_silent "$2"
}

for ending in close SIGINT SIGTERM; do
  start_confined "$ending"
  case $ending in
    close) "$X11_CLOSE_WINDOW" "$window" ;;
    *) kill "-${ending#SIG}" "$demo" ;;
  esac
  e2e_wait_exit "$demo"
  [ "$e2e_status" -eq 0 ] || fail "$ending: exit status $e2e_status, expected 0"
  e2e_expect_silent "$ending"
  expect_cursor_free "$ending" "after the program ended, the button still held"
  xdotool mouseup 1
  row "$ending" "$e2e_status" silent free
done

# Nothing of the program runs: whatever frees the cursor is the X server's doing.
start_confined SIGKILL
kill -KILL "$demo"
# SIGKILL cannot be caught or ignored: this wait ends. Quiet: the shell reports a killed
# child on stderr.
e2e_status=0
wait "$demo" 2>/dev/null || e2e_status=$?
[ "$e2e_status" -eq 137 ] || fail "SIGKILL: exit status $e2e_status, expected 137"
e2e_expect_silent SIGKILL
expect_cursor_free SIGKILL "after the program was killed, the button still held"
xdotool mouseup 1
row SIGKILL "$e2e_status" silent "free: the server dropped the dead client's confinement"

# The button is released while the other client has the focus, away from the window, which
# therefore never hears of it; buttonless moves into the track once the focus is back must
# find the cursor free for good.
start_confined focus
e2e_start_other_client other-focus focus focused
[ "$(xdotool getwindowfocus)" != "$window" ] || fail "focus: the other client did not take the focus"
expect_cursor_free focus "while another client has the focus"
xdotool mouseup 1
e2e_let_go other-focus
for tries in $(seq 100); do
  [ "$(xdotool getwindowfocus)" = "$window" ] && break
  sleep 0.05
done
[ "$(xdotool getwindowfocus)" = "$window" ] || fail "focus: the window never got the focus back"
for tries in $(seq 20); do
  xdotool mousemove "$track_x" "$track_y" mousemove_relative -- 2000 2000
  [ "$(e2e_pointer)" = "1279 1023" ] ||
    fail "focus: with the focus back and no button held, the cursor is held at $(e2e_pointer)"
  sleep 0.05
done
close_normally focus focus
row "focus lost" "$e2e_status" silent "free while unfocused and once the focus came back"

# With another client holding the pointer, the press and moves of a drag go to it and no drag
# begins; once it lets go the program still drags, confines and closes as ever.
e2e_launch grab "$TWIPKIT_DEMO"
demo=$e2e_app
window=$(e2e_window_of "$demo")
e2e_start_other_client other-grab grab grabbed
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 536 + 14)) $((Y + 38 + 100)) mousedown 1
xdotool mousemove_relative -- 0 3
expect_cursor_free grab "while another client holds the pointer"
e2e_let_go other-grab
expect_cursor_free grab "after the other client let go of the pointer"
xdotool mouseup 1
e2e_confined_thumb_drag "$window"
close_normally grab grab
expect_cursor_free grab "after closing during a drag begun after the grab"
xdotool mouseup 1
row "pointer grabbed" "$e2e_status" silent "free; the drag began only after the grab"

# The program is left without a display: one line, its own status, and no hang.
start_confined server-gone
kill -KILL "$xvfb"
e2e_wait_exit "$demo"
[ "$e2e_status" -eq 3 ] || fail "server gone: exit status $e2e_status, expected 3"
[ ! -s "$e2e_work/server-gone.out" ] || fail "server gone: wrote to stdout"
expected="twipkit-demo: lost the connection to the X display \"$DISPLAY\""
[ "$(cat "$e2e_work/server-gone.err")" = "$expected" ] ||
  fail "server gone: stderr was: $(head -c 600 "$e2e_work/server-gone.err")"
row "X server gone" "$e2e_status" "$expected" "no server left"
