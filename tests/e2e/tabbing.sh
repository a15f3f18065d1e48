#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Tab walks the demonstration window's children in their tab order: the combo's text
# field, Text3, the scrolled text box (its text, then its bar), the vertical and the
# horizontal bar, and round to the combo again. Typing shows where the focus is: in Text3
# after one Tab, in the text box after two, and in Text3 again six Tabs later.
source "$(dirname "$0")/e2e.sh"
e2e_start_display

e2e_launch demo "$TWIPKIT_DEMO"
window=$(e2e_window_of "$e2e_app")
xdotool windowfocus --sync "$window" 2>/dev/null || true

# Window pixels: Text3's text area, and the scrolled text box's upper half.
text3_area=148x11+320+36
textbox_area=180x100+24+20
shot=$e2e_work/shot.png
start=$e2e_work/start.png
import -window "$window" "$start"

# Waits up to 5 s for the area to differ from picture by at least that many pixels.
expect_changed() {  # picture area pixels what
  local tries changed=0
  for tries in $(seq 50); do
    import -window "$window" "$shot"
    changed=$(e2e_changed_pixels "$1" "$shot" "$2")
    [ "$changed" -ge "$3" ] && return 0
    sleep 0.1
  done
  fail "$4: only $changed pixels changed"
}

xdotool key --delay 30 Tab
xdotool type --delay 30 '55'
expect_changed "$start" "$text3_area" 20 "one Tab, then typing, did not reach Text3"
after_text3=$e2e_work/after-text3.png
cp "$shot" "$after_text3"

xdotool key --delay 30 Tab
xdotool type --delay 30 '99'
expect_changed "$start" "$textbox_area" 20 "a second Tab, then typing, did not reach the text box"
# Text3 may lose its caret, but no text.
[ "$(e2e_dark_pixels "$shot" "$text3_area")" -le "$(e2e_dark_pixels "$after_text3" "$text3_area")" ] ||
  fail "typing after the second Tab wrote into Text3"

# The text box's bar, both bars, the combo, and Text3 once more.
xdotool key --delay 30 Tab Tab Tab Tab Tab
after_textbox=$e2e_work/after-textbox.png
cp "$shot" "$after_textbox"
xdotool type --delay 30 '66'
expect_changed "$after_textbox" "$text3_area" 20 "six Tabs later typing did not reach Text3"

"$X11_CLOSE_WINDOW" "$window"
e2e_wait_exit "$e2e_app"
[ "$e2e_status" -eq 0 ] || fail "exit status $e2e_status after closing, expected 0"
echo "tabbing: Text3, the text box, three stops without text, the combo, Text3"
