#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The demonstration window's DR scroll bars under a real pointer: holding the vertical
# bar's increment box turns its arrow green and moves the thumb down, releasing turns it
# black; a press on the horizontal track moves that thumb there, also when it gives the
# window the focus; a drag of the vertical thumb made of relative moves stays inside the
# track, and the release frees the cursor.
source "$(dirname "$0")/e2e.sh"
e2e_start_display

e2e_launch demo "$TWIPKIT_DEMO"
demo=$e2e_app
window=$(e2e_window_of "$demo")
eval "$(xdotool getwindowgeometry --shell "$window")"
wx=$X
wy=$Y

# Window pixels of the parts, from the window's layout (twips / 15).
vbar_x=536          # vertical bar: left 8040
vtrack_y=38         # its track: bar top 120 + 450
vtrack_h=237        # 3555 long
inc_box_y=276       # its increment box: bar top 120 + 4020
htrack_x=70         # horizontal bar: left 600 + 450
htrack_w=405        # 6075 long
hbar_y=276          # bar top 4140

shot() {  # name
  import -window root "$e2e_work/$1.png"
}


# Pixels of pure arrow green in the increment box's face.
green_pixels() {
  convert "$e2e_work/$1.png" -crop "13x13+$((wx + vbar_x + 8))+$((wy + inc_box_y + 8))" +repage \
    -fuzz 15% -fill white -opaque '#00ff00' -fill black +opaque white \
    -colorspace Gray -format '%[fx:round(mean*w*h)]' info:
}

region() {  # width height x y, in window pixels, as a crop geometry on the screen
  echo "$1x$2+$((wx + $3))+$((wy + $4))"
}

changed_in() {  # first-shot second-shot width height x y
  e2e_changed_pixels "$e2e_work/$1.png" "$e2e_work/$2.png" "$(region "$3" "$4" "$5" "$6")"
}

inc_box=(29 29 "$vbar_x" "$inc_box_y")
vtrack_top=(29 32 "$vbar_x" "$vtrack_y")
vtrack_bottom=(29 32 "$vbar_x" $((vtrack_y + vtrack_h - 32)))

held_at_the_end() {
  [ "$(green_pixels held)" -ge 20 ] && [ "$(changed_in before held "${vtrack_top[@]}")" -ge 100 ] &&
    [ "$(changed_in before held "${vtrack_bottom[@]}")" -ge 100 ]
}
# Released, the box looks exactly as before it was pressed: the arrow is black again.
released_as_before() { [ "$(changed_in before released "${inc_box[@]}")" -eq 0 ]; }
thumb_back_at_top() { [ "$(changed_in before at-top "${vtrack_top[@]}")" -eq 0 ]; }

shot before
[ "$(green_pixels before)" -eq 0 ] || fail "the increment box's arrow is green before any press"
xdotool mousemove $((wx + vbar_x + 14)) $((wy + inc_box_y + 14)) mousedown 1
# First step at once, the next after 100 ms, then one a timer tick until the end.
e2e_shot_until held held_at_the_end ||
  fail "held, the increment box's arrow is not green or the thumb did not reach the end"
xdotool mouseup 1
e2e_shot_until released released_as_before || fail "released, the increment box's arrow is not black again"

# A press in the middle of the horizontal track, at mid height, centres the thumb there.
shot before-track
middle=$((htrack_x + htrack_w / 2))
xdotool mousemove $((wx + middle)) $((wy + hbar_y + 15)) click 1
thumb_came_to_the_press() {
  [ "$(changed_in before-track pressed-track 32 29 $((middle - 16)) "$hbar_y")" -ge 100 ] &&
    [ "$(changed_in before-track pressed-track 32 29 "$htrack_x" "$hbar_y")" -ge 100 ]
}
e2e_shot_until pressed-track thumb_came_to_the_press ||
  fail "the horizontal thumb did not leave the start of its track for the press"

# A press that gives the window the focus acts as any other: with another client holding
# the focus, a press three quarters along the horizontal track, made together with giving
# the window the focus, brings the thumb there.
e2e_start_other_client other-focus focus focused
[ "$(xdotool getwindowfocus)" != "$window" ] || fail "the other client did not take the focus"
shot before-focus-press
three_quarters=$((htrack_x + htrack_w * 3 / 4))
xdotool windowfocus "$window" mousemove $((wx + three_quarters)) $((wy + hbar_y + 15)) click 1
thumb_came_with_the_focus() {
  [ "$(changed_in before-focus-press focus-press 32 29 $((three_quarters - 16)) "$hbar_y")" -ge 100 ]
}
e2e_shot_until focus-press thumb_came_with_the_focus ||
  fail "the press that gave the window the focus did not move the horizontal thumb"
e2e_let_go other-focus

# Drag the vertical thumb: first bring it back to the top with the decrement box, then
# press beside it, which centres it under the pointer, and drag by relative moves.
xdotool mousemove $((wx + vbar_x + 14)) $((wy + 8 + 14)) mousedown 1
e2e_shot_until at-top thumb_back_at_top || fail "the decrement box did not bring the thumb back to the top"
xdotool mouseup 1
track_top=$((wy + vtrack_y))
track_bottom=$((track_top + vtrack_h))
e2e_confined_thumb_drag "$window"
for move in "0 2000" "0 -4000" "500 0" "-1000 0" "0 1000"; do
  xdotool mousemove_relative -- $move
  read -r x y <<<"$(e2e_pointer)"
  [ "$x" -ge $((wx + vbar_x)) ] && [ "$x" -lt $((wx + vbar_x + 29)) ] &&
    [ "$y" -ge "$track_top" ] && [ "$y" -lt "$track_bottom" ] ||
    fail "moving by $move during the drag took the pointer to $x $y, outside the track"
done
# The release ends the drag and frees the cursor, although the pointer rests on the thumb.
xdotool mouseup 1
e2e_cursor_free || fail "the cursor is still held at $(e2e_pointer) after the drag"

# One large first move of a drag lands far above the thumb; the release gives the cursor
# back.
xdotool mousemove $((wx + 550)) $((wy + 150)) mousedown 1
sleep 0.1
xdotool mousemove_relative -- 0 -250
sleep 0.1
xdotool mouseup 1
e2e_cursor_free || fail "the cursor is still held at $(e2e_pointer) after a drag with a large first move"

"$X11_CLOSE_WINDOW" "$window"
e2e_wait_exit "$demo"
[ "$e2e_status" -eq 0 ] || fail "exit status $e2e_status after closing, expected 0"
e2e_expect_silent demo
echo "scroll bars: green while held, thumb moved by box, track press, track press with the focus, confined drag, large first move freed"
