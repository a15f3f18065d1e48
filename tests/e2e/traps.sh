#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sequences that once left the pointer held for good, each followed by the proof that it is
# free: it reaches all four corners of the screen. A fast first move of a drag, a release,
# then the wheel, in the gallery and in the demonstration window; a button released over
# another client while that client held the focus, after which the next press of that button
# still reaches the window.
source "$(dirname "$0")/e2e.sh"
e2e_start_display

# Relative moves far toward each corner must get there.
reaches_every_corner() {
  local corner
  for corner in "-4000 -4000 0 0" "4000 0 1279 0" "0 4000 1279 1023" "-4000 0 0 1023"; do
    read -r dx dy x y <<<"$corner"
    xdotool mousemove_relative -- "$dx" "$dy"
    [ "$(e2e_pointer)" = "$x $y" ] || return 1
  done
}

# Tried for up to 2 s, for the program to hear of what freed the pointer.
expect_free() {  # what
  local tries
  for tries in $(seq 20); do
    reaches_every_corner && return 0
    sleep 0.1
  done
  fail "$1: the pointer is held at $(e2e_pointer)"
}

# Press on a track, one fast move along it, release, then turn the wheel toward the user
# without moving: the thumb steps toward the pointer's end of the track.
fast_drag_then_wheel() {  # program x y move notches
  local program=$1 x=$2 y=$3 move=$4 notches=$5 X Y WIDTH HEIGHT SCREEN WINDOW
  e2e_launch "$(basename "$program")" "$program"
  local app=$e2e_app window
  window=$(e2e_window_of "$app")
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove $((X + x)) $((Y + y)) mousedown 1
  sleep 0.05
  xdotool mousemove_relative -- 0 "$move"
  sleep 0.05
  xdotool mouseup 1
  sleep 0.1
  xdotool click --repeat "$notches" --delay 5 5
  expect_free "$(basename "$program"): a fast first move, a release and $notches notches"
  "$X11_CLOSE_WINDOW" "$window"
  e2e_wait_exit "$app"
}
fast_drag_then_wheel "$TWIPKIT_GALLERY" 448 100 220 30
fast_drag_then_wheel "$TWIPKIT_DEMO" 550 100 195 40

# The demonstration window's horizontal track: from 70 to 475 across the window at 276..305.
e2e_launch demo "$TWIPKIT_DEMO"
demo=$e2e_app
window=$(e2e_window_of "$demo")
eval "$(xdotool getwindowgeometry --shell "$window")"
wx=$X
wy=$Y
shot() { import -window root "$e2e_work/$1.png"; }

# The pointer comes into the window as a hand moves it (see below), then drags the vertical
# thumb; another client takes the focus; the button is released over
# that client's window, in the screen's top left corner, and the client lets the focus go.
xdotool mousemove --window "$window" 10 10 mousemove_relative 1 1
e2e_confined_thumb_drag "$window"
e2e_start_other_client other-focus focus focused
xdotool mousemove 50 50 mouseup 1
e2e_let_go other-focus
expect_free "a drag whose button was released over another client"

# The window must still hear the next press of that button: a click three quarters along
# the horizontal track brings the thumb there. The pointer comes back as a hand moves it, the
# last pixel by a motion of its own: SDL 2.26 drops the motion of a jump that lands exactly
# where the pointer enters the window, and would place the press where it last saw it.
shot before-click
three_quarters=$((70 + 405 * 3 / 4))
xdotool mousemove $((wx + three_quarters - 1)) $((wy + 276 + 15)) mousemove_relative 1 0 click 1
thumb_came_to_the_click() {
  [ "$(e2e_changed_pixels "$e2e_work/before-click.png" "$e2e_work/clicked.png" \
    "32x29+$((wx + three_quarters - 16))+$((wy + 276))")" -ge 100 ]
}
e2e_shot_until clicked thumb_came_to_the_click ||
  fail "after a release over another client, the next press did not reach the window"
expect_free "the click after it"

"$X11_CLOSE_WINDOW" "$window"
e2e_wait_exit "$demo"
[ "$e2e_status" -eq 0 ] || fail "exit status $e2e_status after closing, expected 0"
echo "traps: free after a fast first move and the wheel (gallery, demo), after a release over another client, and the next press heard"
