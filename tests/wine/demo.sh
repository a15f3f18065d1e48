#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# twipkit-demo.exe under Wine on a private Xvfb: the window paints; a drag of the vertical
# DR bar's thumb holds the pointer in its track until the button is released; the combo
# opens on a click and closes by itself about one second after the pointer leaves it;
# Alt+F4 closes the window and the program ends with status 0, having said nothing.
source "$(dirname "$0")/wine-e2e.sh"
e2e_start_display

e2e_launch demo "$TWIPKIT_WINE_RUN" "$TWIPKIT_WINDOWS_DLLS" "$TWIPKIT_DEMO"
window=$(wine_window_named "$e2e_app" '^twipkit demonstration')

# Window pixels, as in the Linux cases: the combo's drop button at (465, 75), the strip
# below it that the open panel covers.
below_strip=156x138+316+84
shot() {  # name
  import -window "$window" "$e2e_work/$1.png"
}
# The text box's numbers, the bars' arrows and thumbs, the combo's item: a window that
# painted nothing, or only its background, has none of these dark pixels.
painted() { [ "$(e2e_dark_pixels "$e2e_work/loaded.png" 570x324+0+0)" -ge 500 ]; }
e2e_shot_until loaded painted || fail "the window did not paint"

e2e_confined_thumb_drag "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"
for move in "2000 2000" "-2000 -2000" "0 -2000" "-2000 0"; do
  read -r dx dy <<<"$move"
  xdotool mousemove_relative -- "$dx" "$dy"
  read -r x y <<<"$(e2e_pointer)"
  # The track of the vertical bar, pixels 536..565 across and 38..275 along.
  [ "$x" -ge $((X + 536)) ] && [ "$x" -le $((X + 565)) ] && [ "$y" -ge $((Y + 38)) ] &&
    [ "$y" -le $((Y + 275)) ] || fail "a move by $move left the track during the drag, to $x $y"
done
xdotool mouseup 1
e2e_cursor_free || fail "the cursor stayed held after the release"

xdotool mousemove --window "$window" 465 75 click 1
open_differs() { [ "$(e2e_changed_pixels "$e2e_work/loaded.png" "$e2e_work/now.png" "$below_strip")" -gt 1000 ]; }
e2e_shot_until now open_differs || fail "the combo did not open"
left=$(date +%s%N)
xdotool mousemove --window "$window" -- -40 -40
closed_again() { [ "$(e2e_changed_pixels "$e2e_work/loaded.png" "$e2e_work/now.png" "$below_strip")" -eq 0 ]; }
e2e_shot_until now closed_again || fail "the panel did not close after the pointer left"
elapsed_ms=$((($(date +%s%N) - left) / 1000000))
[ "$elapsed_ms" -ge 900 ] || fail "the panel closed $elapsed_ms ms after the pointer left, before a second"
[ "$elapsed_ms" -le 3000 ] || fail "the panel closed only $elapsed_ms ms after the pointer left"

xdotool key --window "$window" alt+F4
e2e_wait_exit "$e2e_app"
[ "$e2e_status" -eq 0 ] || fail "exit status $e2e_status after closing, expected 0"
e2e_expect_silent demo
echo "wine demo: painted, the drag held the pointer in the track, the combo closed $elapsed_ms ms after leaving"
