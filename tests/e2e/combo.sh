#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The demonstration window's combo under a real pointer: hovering the drop button turns its
# arrow red; a click opens the panel, whose slide shows at several places on the way down;
# a pick writes the item's number into Text3 exactly as the headless snapshot of the same
# clicks shows it ("1" for Essai0, "2" for the first row once the list's bar has stepped by
# one, "11" for Essai10); the open panel closes about one second after the pointer leaves.
source "$(dirname "$0")/e2e.sh"
e2e_start_display

e2e_launch demo "$TWIPKIT_DEMO"
window=$(e2e_window_of "$e2e_app")

# Window pixels, from the window's layout (twips / 15): the combo at (316, 64), 156 wide,
# 19 high closed and 159 open; its drop button at (458, 66), 15 x 18; the open panel's rows
# 14 pixels apart from y 83; its bar's increment box from y 194 at x 456.
button=(465 75)
button_area=15x18+458+66
open_area=156x159+316+64
below_strip=156x138+316+84
row1=(360 90)
row10=(360 214)
bar_step=(462 205)
text3_area=148x11+320+36
column=(356 64 159)

shot() {  # name
  import -window "$window" "$e2e_work/$1.png"
}

same_in() {  # first second area
  [ "$(e2e_changed_pixels "$e2e_work/$1.png" "$e2e_work/$2.png" "$3")" -eq 0 ]
}

# Pixels of arrow red on the button.
red_pixels() {  # name
  e2e_red_pixels "$e2e_work/$1.png" "$button_area"
}
hovered() { [ "$(red_pixels hover)" -ge 20 ]; }

click() {  # x y
  xdotool mousemove --window "$window" "$1" "$2" click 1
}

button_xy=$(IFS=,; echo "${button[*]}")
row1_xy=$(IFS=,; echo "${row1[*]}")
row10_xy=$(IFS=,; echo "${row10[*]}")
bar_xy=$(IFS=,; echo "${bar_step[*]}")
e2e_snapshot loaded
e2e_snapshot open "$button_xy"
e2e_snapshot picked1 "$button_xy" "$row1_xy"
e2e_snapshot picked2 "$button_xy" "$row1_xy" "$button_xy" "$bar_xy" "$row1_xy"
e2e_snapshot open-scrolled "$button_xy" "$row1_xy" "$button_xy" "$bar_xy" "$row1_xy" "$button_xy"
e2e_snapshot picked11 "$button_xy" "$row1_xy" "$button_xy" "$bar_xy" "$row1_xy" "$button_xy" \
  "$row10_xy"
e2e_snapshot reopened "$button_xy" "$row1_xy" "$button_xy" "$bar_xy" "$row1_xy" "$button_xy" \
  "$row10_xy" "$button_xy"
# The snapshots tell the numbers apart, so a pick that wrote nothing or the wrong number
# cannot pass for a right one.
for pair in "loaded picked1" "picked1 picked2" "picked2 picked11"; do
  read -r first second <<<"$pair"
  ! same_in "$first" "$second" "$text3_area" || fail "the snapshots $first and $second show the same Text3"
done

shot closed
[ "$(red_pixels closed)" -eq 0 ] || fail "the drop arrow is red before the pointer came near"
xdotool mousemove --window "$window" "${button[@]}"
e2e_shot_until hover hovered || fail "over the closed button the drop arrow did not turn red"

# The slide: 60 steps of 40 twips, each presented; a column through the panel is watched
# while the button is clicked.
"$X11_COLUMN_WATCH" "$window" "${column[@]}" 3000 >"$e2e_work/slide.txt" &
watcher=$!
e2e_pids+=("$watcher")
sleep 0.3
xdotool click 1
wait "$watcher" || fail "the column watcher failed"
looks=$(cut -d' ' -f2 "$e2e_work/slide.txt" | sort -u | wc -l)
[ "$looks" -ge 5 ] ||
  fail "the panel's column took $looks looks while it slid open, expected the closed one, the open one and at least 3 on the way: $(tr '\n' ' ' <"$e2e_work/slide.txt")"
opened() { same_in open now "$open_area"; }
e2e_shot_until now opened || fail "the opened combo does not look as the snapshot of one click"

click "${row1[@]}"
text3_is() { same_in "$1" now "$text3_area"; }
e2e_shot_until now text3_is picked1 || fail "picking Essai0 did not write 1 into Text3"

click "${button[@]}"
e2e_shot_until now opened || fail "the combo did not open again"
click "${bar_step[@]}"
click "${row1[@]}"
e2e_shot_until now text3_is picked2 ||
  fail "picking the first row after one step of the list's bar did not write 2 into Text3"

click "${button[@]}"
opened_scrolled() { same_in open-scrolled now "$open_area"; }
e2e_shot_until now opened_scrolled || fail "the scrolled list did not open as its snapshot shows it"
click "${row10[@]}"
e2e_shot_until now text3_is picked11 || fail "picking Essai10 did not write 11 into Text3"

# Leaving the open panel, and the window with it: the panel closes one second after the first
# tick that found the pointer outside, which comes within a tick of the move.
click "${button[@]}"
reopened() { same_in reopened now "$open_area"; }
e2e_shot_until now reopened || fail "the combo did not open for the leaving test, its bar on Essai10"
left=$(date +%s%N)
xdotool mousemove --window "$window" -- -40 -40
closed_again() { same_in closed now "$below_strip"; }
e2e_shot_until now closed_again || fail "the panel did not close after the pointer left"
elapsed_ms=$((($(date +%s%N) - left) / 1000000))
[ "$elapsed_ms" -ge 900 ] || fail "the panel closed $elapsed_ms ms after the pointer left, before a second"
[ "$elapsed_ms" -le 3000 ] || fail "the panel closed only $elapsed_ms ms after the pointer left"

"$X11_CLOSE_WINDOW" "$window"
e2e_wait_exit "$e2e_app"
[ "$e2e_status" -eq 0 ] || fail "exit status $e2e_status after closing, expected 0"
e2e_expect_silent demo
echo "combo: red when hovered, $looks looks of the slide, picks wrote 1, 2 and 11, closed $elapsed_ms ms after leaving"
