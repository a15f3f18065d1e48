#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The demonstration window on a desktop at 192 dpi, as its resources say (Xft.dpi) before
# the program starts: the window opens at twice its pixel size, showing exactly what the
# headless host draws at scale 2 (its text drawn on the device's own pixels), and a thumb drag made of relative moves holds the pointer
# in the device pixels of the track while the thumb follows it. When the resources change to
# 96 dpi and back, the window takes each size in turn and shows the same controls as they
# were. --scale 1 stands over the desktop's scale and its changes.
source "$(dirname "$0")/e2e.sh"
command -v xrdb >/dev/null || { echo "SKIP: xrdb is not installed" >&2; exit "$E2E_SKIP"; }
e2e_start_display
printf 'Xft.dpi:\t192\n' >"$e2e_work/resources"
xrdb -nocpp -merge "$e2e_work/resources"

shot() {  # name
  import -window "$window" "$e2e_work/$1.png"
}

# The window's size as "width height", as the X server has it.
size_of() {
  xwininfo -id "$1" | awk '/^ +Width:/ {w = $NF} /^ +Height:/ {h = $NF} END {print w, h}'
}

e2e_launch demo "$TWIPKIT_DEMO"
demo=$e2e_app
window=$(e2e_window_of "$demo")
[ "$(size_of "$window")" = "1140 648" ] ||
  fail "at Xft.dpi 192 the window is $(size_of "$window"), expected 1140 648 (twice 570 324)"

# What the window shows is the headless picture at scale 2, pixel for pixel.
"$TWIPKIT_SNAPSHOT" --scale 2 "$e2e_work/expected.png" || fail "the snapshot at scale 2 failed"
loaded_as_drawn() {
  [ "$(compare -metric AE "$e2e_work/loaded.png" "$e2e_work/expected.png" null: 2>&1 || true)" = 0 ]
}
e2e_shot_until loaded loaded_as_drawn ||
  fail "the window at scale 2 differs from the snapshot at scale 2 in $(compare -metric AE \
    "$e2e_work/loaded.png" "$e2e_work/expected.png" null: 2>&1 || true) pixels"

# The vertical bar's track in device pixels: window pixels 536..565 across, 38..275 along.
read -r ox oy <<<"$(e2e_client_origin "$window")"
left=$((ox + 1072))
right=$((ox + 1130))
top=$((oy + 76))
bottom=$((oy + 550))
thumb_area="58x96+1072+76"  # where the thumb rests at the track's start
e2e_confined_thumb_drag_at "$ox" "$oy" 1100 76 474
for move in "0 2000" "0 -4000" "500 0" "-1000 0" "0 300"; do
  xdotool mousemove_relative -- $move
  read -r x y <<<"$(e2e_pointer)"
  [ "$x" -ge "$left" ] && [ "$x" -lt "$right" ] && [ "$y" -ge "$top" ] && [ "$y" -lt "$bottom" ] ||
    fail "moving by $move during the drag took the pointer to $x $y, outside the track's device pixels $left $top $right $bottom"
done
# The last move took the thumb 300 device pixels down from the top of its travel.
thumb_left_the_top() {
  [ "$(e2e_changed_pixels "$e2e_work/loaded.png" "$e2e_work/dragged.png" "$thumb_area")" -ge 1000 ]
}
e2e_shot_until dragged thumb_left_the_top || fail "the thumb did not follow the pointer down"
xdotool mouseup 1
e2e_cursor_free || fail "the cursor is still held at $(e2e_pointer) after the drag"
shot dragged

# Away from the text, which is drawn on the device's own pixels, each logical pixel is a
# block of device pixels, so any one of each block's pixels gives the window at scale 1: the
# two bars, in logical pixels, show no text.
convert "$e2e_work/dragged.png" -sample 570x324\! "$e2e_work/dragged-at-1.png"
same_as() {  # shot expected
  [ "$(compare -metric AE "$e2e_work/$1.png" "$e2e_work/$2.png" null: 2>&1 || true)" = 0 ]
}
bars_as_at_1() {  # shot
  local bar
  [ "$(size_of "$window")" = "570 324" ] || return 1
  for bar in 30x297+536+8 465x29+40+276; do
    convert "$e2e_work/$1.png" -crop "$bar" +repage "$e2e_work/$1-bar.png"
    convert "$e2e_work/dragged-at-1.png" -crop "$bar" +repage "$e2e_work/dragged-at-1-bar.png"
    same_as "$1-bar" dragged-at-1-bar || return 1
  done
}
printf 'Xft.dpi:\t96\n' >"$e2e_work/resources"
xrdb -nocpp -merge "$e2e_work/resources"
e2e_shot_until rescaled bars_as_at_1 rescaled ||
  fail "at Xft.dpi 96 the window is $(size_of "$window") and not the dragged window at scale 1"
printf 'Xft.dpi:\t192\n' >"$e2e_work/resources"
xrdb -nocpp -merge "$e2e_work/resources"
e2e_shot_until rescaled-back same_as rescaled-back dragged ||
  fail "back at Xft.dpi 192 the window is $(size_of "$window") and not as it was"

"$X11_CLOSE_WINDOW" "$window"
e2e_wait_exit "$demo"
[ "$e2e_status" -eq 0 ] || fail "exit status $e2e_status after closing, expected 0"
e2e_expect_silent demo

# Asked for, scale 1 stands over the desktop's, also when it changes.
e2e_launch demo-at-1 "$TWIPKIT_DEMO" --scale 1
window=$(e2e_window_of "$e2e_app")
[ "$(size_of "$window")" = "570 324" ] || fail "with --scale 1 the window is $(size_of "$window")"
printf 'Xft.dpi:\t144\n' >"$e2e_work/resources"
xrdb -nocpp -merge "$e2e_work/resources"
sleep 0.5
[ "$(size_of "$window")" = "570 324" ] ||
  fail "with --scale 1 the window became $(size_of "$window") at Xft.dpi 144"
"$X11_CLOSE_WINDOW" "$window"
e2e_wait_exit "$e2e_app"
echo "scale: 192 dpi opens the window at 1140 x 648 as drawn at scale 2, a drag holds the pointer in the track's device pixels, 96 dpi and back resize it as it was, --scale 1 stands over it"
