#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# ClipCursor holds the real pointer inside its rectangle, placed from the window's client
# origin, while a button is held: a new confinement brings the pointer in, and relative
# moves stop at each edge (right and bottom are exclusive). Restoring the rectangle saved
# before, releasing the button, or confining to the whole window frees it again.
# GetClipCursor reports the desktop while it is free, and GetCursorPos the pointer where the
# X server has it.
source "$(dirname "$0")/e2e.sh"
e2e_start_display

e2e_launch probe "$TWIPKIT_CLIP_PROBE"
window=$(e2e_window_of "$e2e_app")
desktop="0 0 1280 1024"

# The rectangle of a report line, without the pointer position after it.
rect_of() { cut -d' ' -f1-4 <<<"$1"; }

[ "$(rect_of "$(e2e_report_line probe 1 desktop)")" = "$desktop" ] ||
  fail "GetClipCursor did not start at the desktop"
xdotool mousemove --window "$window" 20 20 mousedown 1
kill -USR1 "$e2e_app"
read -r left top right bottom cursor_x cursor_y <<<"$(e2e_report_line probe 2 inner)"
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$left $top $right $bottom" = "$((X + 100)) $((Y + 80)) $((X + 200)) $((Y + 160))" ] ||
  fail "confined to $left $top $right $bottom, expected 100 x 80 pixels at (100, 80) of the window at $X $Y"
[ "$cursor_x $cursor_y" = "$(e2e_pointer)" ] ||
  fail "GetCursorPos said $cursor_x $cursor_y, the X server has the pointer at $(e2e_pointer)"

expect_inside() {
  local x y
  read -r x y <<<"$(e2e_pointer)"
  [ "$x" -ge "$left" ] && [ "$x" -lt "$right" ] && [ "$y" -ge "$top" ] && [ "$y" -lt "$bottom" ] ||
    fail "$1: pointer at $x $y is outside $left $top $right $bottom"
}
expect_inside "a new confinement"

# move dx dy, then the coordinate that must stop at the edge and where
edges=(
  "1000 0 x $((right - 1))"
  "-2000 0 x $left"
  "0 1000 y $((bottom - 1))"
  "0 -2000 y $top"
)
for edge in "${edges[@]}"; do
  read -r dx dy axis expected <<<"$edge"
  xdotool mousemove_relative -- "$dx" "$dy"
  read -r x y <<<"$(e2e_pointer)"
  [ "${!axis}" -eq "$expected" ] || fail "moving by $dx $dy: $axis is ${!axis}, expected $expected"
done

kill -USR1 "$e2e_app"
[ "$(rect_of "$(e2e_report_line probe 3 saved)")" = "$desktop" ] ||
  fail "the saved rectangle is not the desktop"
xdotool mousemove_relative -- 300 300
read -r x y <<<"$(e2e_pointer)"
[ "$x" -ge "$right" ] && [ "$y" -ge "$bottom" ] || fail "the saved rectangle left the pointer held at $x $y"

kill -USR1 "$e2e_app"
e2e_report_line probe 4 inner >/dev/null
expect_inside "confining again with the pointer outside"

xdotool mouseup 1
e2e_cursor_free || fail "the pointer stayed held at $(e2e_pointer) after the button's release"

xdotool mousemove --window "$window" 20 20 mousedown 1
kill -USR1 "$e2e_app"
[ "$(rect_of "$(e2e_report_line probe 5 window)")" = "$desktop" ] ||
  fail "a rectangle covering the window did not free the pointer"
xdotool mousemove_relative -- 2000 2000
[ "$(e2e_pointer)" = "1279 1023" ] || fail "pointer held at $(e2e_pointer) after confining to the window"
xdotool mouseup 1

"$X11_CLOSE_WINDOW" "$window"
e2e_wait_exit "$e2e_app"
[ "$e2e_status" -eq 0 ] || fail "probe's exit status $e2e_status after closing, expected 0"
echo "confinement: held inside $left $top $right $bottom, freed by the saved rectangle, the release and the window's"
