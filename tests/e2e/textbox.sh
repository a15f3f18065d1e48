#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The demonstration window's scrolled text box under a real pointer: holding its bar's
# increment box scrolls the text until its last entries show, holding the decrement box
# scrolls it back to the first line. What the box shows is checked against the same window
# drawn headless by twipkit-snapshot, which composes frames exactly as the real window does.
source "$(dirname "$0")/e2e.sh"
e2e_start_display

e2e_launch demo "$TWIPKIT_DEMO"
window=$(e2e_window_of "$e2e_app")

# Window pixels of the parts, from the layout (twips / 15): the text box at 300, 240, its
# framed surface at 420, 195 inside it with a 2-pixel border, Text1 at 30, 15 in that and
# the bar at 2790, 15, 285 x 2820, its arrow boxes 435 long.
text_area=(182 187 52 32)  # Text1, 2730 x 2805
first_line=(180 13 53 33)  # its top line of text, inside a pixel of padding
inc_box=(245 205)          # the middle of the bar's increment box
dec_box=(245 46)           # the middle of its decrement box

geometry() {  # width height x y, as a crop geometry
  echo "$1x$2+$3+$4"
}

# What the text box must show: the loaded window, and the window after its increment box
# has been held until the thumb reached the end. Both pictures, like the screenshots
# below, are of the window's client area.
top=$e2e_work/snapshot-top.png
bottom=$e2e_work/snapshot-bottom.png
"$TWIPKIT_SNAPSHOT" "$top" 2>"$e2e_work/snapshot.err" ||
  fail "twipkit-snapshot could not draw the loaded window"
"$TWIPKIT_SNAPSHOT" "$bottom" "press:${inc_box[0]},${inc_box[1]}" wait:2000 \
  "release:${inc_box[0]},${inc_box[1]}" 2>>"$e2e_work/snapshot.err" ||
  fail "twipkit-snapshot could not draw the held increment box"
first_line_scrolled=$(e2e_changed_pixels "$top" "$bottom" "$(geometry "${first_line[@]}")")
[ "$first_line_scrolled" -gt 0 ] ||
  fail "the snapshots show the same first line at the top and at the bottom of the text"

# Takes a screenshot of the window until its text box shows what a picture does, for up
# to 10 s: the window scrolls on its own timers, so no fixed wait fits every machine.
shot_until_text_as() {  # name picture
  local tries shot=$e2e_work/$1.png
  for tries in $(seq 100); do
    import -window "$window" "$shot"
    [ "$(e2e_changed_pixels "$shot" "$2" "$(geometry "${text_area[@]}")")" -eq 0 ] && return 0
    sleep 0.1
  done
  return 1
}

shot_until_text_as loaded "$top" || fail "the text box does not show the loaded text"
xdotool mousemove --window "$window" "${inc_box[@]}" mousedown 1
shot_until_text_as held-down "$bottom" ||
  fail "holding the increment box did not scroll the text to its last entries"
xdotool mouseup 1
# Released, the text stays where the caret brought it.
shot_until_text_as released "$bottom" || fail "released, the text did not stay scrolled"

xdotool mousemove --window "$window" "${dec_box[@]}" mousedown 1
shot_until_text_as held-up "$top" || fail "holding the decrement box did not scroll back to the top"
xdotool mouseup 1

"$X11_CLOSE_WINDOW" "$window"
e2e_wait_exit "$e2e_app"
[ "$e2e_status" -eq 0 ] || fail "exit status $e2e_status after closing, expected 0"
e2e_expect_silent demo
echo "text box: held increment box scrolled to the last entries ($first_line_scrolled pixels of the first line changed), decrement box back to the top"
