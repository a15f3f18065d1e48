#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Text typed into Text3 after clicking it shows on the screen: the box's pixels change and
# dark glyph pixels appear where there were none. The editing keys and drags arrive too:
# Ctrl+A, or a drag across the text, then Ctrl+X cut everything to the clipboard, Ctrl+V
# pastes it back, Backspace deletes it.
source "$(dirname "$0")/e2e.sh"
e2e_start_display

e2e_launch demo "$TWIPKIT_DEMO"
window=$(e2e_window_of "$e2e_app")

# Text3 is 2340 x 285 twips at (4740, 480): 156 x 19 pixels at (316, 32). Its text area
# lies inside the border.
text_area=148x11+320+36
shot=$e2e_work/shot.png

# Waits up to 5 s for Text3 to look as it does in a picture taken before.
expect_text3_as() {
  local picture=$1 what=$2 tries changed
  for tries in $(seq 50); do
    import -window "$window" "$shot"
    changed=$(e2e_changed_pixels "$picture" "$shot" "$text_area")
    [ "$changed" -eq 0 ] && return 0
    sleep 0.1
  done
  fail "$what: $changed pixels of Text3 differ from the picture expected"
}

empty=$e2e_work/empty.png
import -window "$window" "$empty"
dark_before=$(e2e_dark_pixels "$empty" "$text_area")

xdotool mousemove --window "$window" 394 41 click 1
xdotool type --delay 30 'Typed 42'

# The text has arrived once its dark pixels appear and Text3 stops changing.
typed=$e2e_work/typed.png
previous=$e2e_work/previous.png
import -window "$window" "$previous"
for tries in $(seq 50); do
  sleep 0.1
  import -window "$window" "$typed"
  dark_after=$(e2e_dark_pixels "$typed" "$text_area")
  if [ "$dark_after" -ge $((dark_before + 40)) ] &&
    [ "$(e2e_changed_pixels "$previous" "$typed" "$text_area")" -eq 0 ]; then
    break
  fi
  cp "$typed" "$previous"
done
changed=$(e2e_changed_pixels "$empty" "$typed" "$text_area")
[ "$dark_after" -ge $((dark_before + 40)) ] ||
  fail "dark pixels in Text3 went from $dark_before to $dark_after only"
[ "$changed" -ge 40 ] || fail "only $changed pixels of Text3 changed"

xdotool key --delay 30 ctrl+a ctrl+x
expect_text3_as "$empty" "Ctrl+A, Ctrl+X"
xdotool key --delay 30 ctrl+v
expect_text3_as "$typed" "Ctrl+V"
xdotool mousemove --window "$window" 319 41 mousedown 1 mousemove --window "$window" 400 41 \
  mousemove --window "$window" 470 41 mouseup 1
xdotool key --delay 30 ctrl+x
expect_text3_as "$empty" "a drag across the text, Ctrl+X"
xdotool key --delay 30 ctrl+v
expect_text3_as "$typed" "Ctrl+V again"
xdotool key --delay 30 BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
expect_text3_as "$empty" "eight Backspaces"

"$X11_CLOSE_WINDOW" "$window"
e2e_wait_exit "$e2e_app"
[ "$e2e_status" -eq 0 ] || fail "exit status $e2e_status after closing, expected 0"
e2e_expect_silent demo
echo "typing: $changed pixels changed, dark pixels $dark_before -> $dark_after; cut, drag, paste and Backspace seen"
