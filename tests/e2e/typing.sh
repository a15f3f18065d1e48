#!/usr/bin/env bash
# Text typed into Text3 after clicking it shows on the screen: the box's pixels change and
# dark glyph pixels appear where there were none.
source "$(dirname "$0")/e2e.sh"
e2e_start_display

e2e_launch demo "$TWIPKIT_DEMO"
window=$(e2e_window_of "$e2e_app")

# Text3 is 2340 x 285 twips at (4740, 480): 156 x 19 pixels at (316, 32). Its text area
# lies inside the border.
text_area=148x11+320+36
before=$e2e_work/before.png
import -window "$window" "$before"
dark_before=$(e2e_dark_pixels "$before" "$text_area")

xdotool mousemove --window "$window" 394 41 click 1
xdotool type --delay 30 'Typed 42'

after=$e2e_work/after.png
for tries in $(seq 50); do
  import -window "$window" "$after"
  dark_after=$(e2e_dark_pixels "$after" "$text_area")
  [ "$dark_after" -ge $((dark_before + 40)) ] && break
  sleep 0.1
done
changed=$(e2e_changed_pixels "$before" "$after" "$text_area")
[ "$dark_after" -ge $((dark_before + 40)) ] ||
  fail "dark pixels in Text3 went from $dark_before to $dark_after only"
[ "$changed" -ge 40 ] || fail "only $changed pixels of Text3 changed"

"$X11_CLOSE_WINDOW" "$window"
e2e_wait_exit "$e2e_app"
[ "$e2e_status" -eq 0 ] || fail "exit status $e2e_status after closing, expected 0"
e2e_expect_silent demo
echo "typing: $changed pixels changed, dark pixels $dark_before -> $dark_after"
