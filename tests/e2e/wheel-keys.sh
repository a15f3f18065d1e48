#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The demonstration window under a real wheel and real keys: wheel clicks (buttons 4 and 5)
# over the vertical bar step it and over the scrolled text box scroll its text, exactly as
# twipkit-snapshot draws the same turns; from Text3, Tab goes round to the combo, and Alt+Down,
# Down, Enter picks Essai1 and writes 2 into Text3, as a pick with the pointer does.
source "$(dirname "$0")/e2e.sh"
e2e_start_display

e2e_launch demo "$TWIPKIT_DEMO"
window=$(e2e_window_of "$e2e_app")

# Window pixels, from the window's layout (twips / 15): the vertical bar at (536, 8),
# 29 x 297; the scrolled text box's Text1 at (50, 30), 182 x 187; Text3 at (316, 32) with
# its text area inside the border; the combo's drop button and its second row once open.
vbar=(550 150)
vbar_area=29x297+536+8
text=(120 100)
text_area=182x187+50+30
text3=(394 41)
text3_area=148x11+320+36
button=(465 75)
row2=(360 104)

shot() {  # name
  import -window "$window" "$e2e_work/$1.png"
}
same_in() {  # first second area
  [ "$(e2e_changed_pixels "$e2e_work/$1.png" "$e2e_work/$2.png" "$3")" -eq 0 ]
}
# Takes screenshot name until it shows what picture does in area, for up to 10 s.
shot_until_as() {  # name picture area
  local tries
  for tries in $(seq 100); do
    shot "$1"
    same_in "$1" "$2" "$3" && return 0
    sleep 0.1
  done
  return 1
}
snapshot() {  # name actions...
  local name=$1
  shift
  "$TWIPKIT_SNAPSHOT" "$e2e_work/$name.png" "$@" 2>>"$e2e_work/snapshot.err" ||
    fail "snapshot $name failed"
}
xy() { local IFS=,; echo "$*"; }

snapshot loaded
snapshot bar-wheeled "wheel:$(xy "${vbar[@]}"),-2"
snapshot text-wheeled "wheel:$(xy "${vbar[@]}"),-2" "wheel:$(xy "${text[@]}"),-3"
tabs=(key:tab key:tab key:tab key:tab key:tab)
snapshot keyboard-pick "press:$(xy "${text3[@]}")" "release:$(xy "${text3[@]}")" "${tabs[@]}" \
  key:alt+down key:down key:enter
snapshot pointer-pick "press:$(xy "${button[@]}")" "release:$(xy "${button[@]}")" \
  "press:$(xy "${row2[@]}")" "release:$(xy "${row2[@]}")"
# The snapshots themselves must tell the states apart, or nothing below would show.
! same_in loaded bar-wheeled "$vbar_area" || fail "two notches do not move the bar in the snapshots"
! same_in bar-wheeled text-wheeled "$text_area" || fail "three notches do not scroll the snapshot's text"
! same_in loaded keyboard-pick "$text3_area" || fail "the keyboard pick writes nothing in the snapshot"
same_in keyboard-pick pointer-pick "$text3_area" ||
  fail "the snapshots of the keyboard pick and of a click on the same row differ in Text3"

shot_until_as start loaded "$vbar_area" || fail "the vertical bar does not look as loaded"
xdotool mousemove --window "$window" "${vbar[@]}" click 5 click 5
shot_until_as bar bar-wheeled "$vbar_area" ||
  fail "two wheel clicks over the vertical bar did not step it as the snapshot shows"
xdotool mousemove --window "$window" "${text[@]}" click 5 click 5 click 5
shot_until_as text text-wheeled "$text_area" ||
  fail "three wheel clicks over the text box did not scroll its text as the snapshot shows"
xdotool click 4 click 4 click 4
shot_until_as text-back bar-wheeled "$text_area" ||
  fail "three wheel clicks back did not bring the text to its first lines"

# Keys go to the window under the pointer: it stays over Text3.
xdotool mousemove --window "$window" "${text3[@]}" click 1
xdotool key --delay 40 Tab Tab Tab Tab Tab alt+Down Down Return
shot_until_as picked keyboard-pick "$text3_area" ||
  fail "Tab to the combo, Alt+Down, Down, Enter did not write 2 into Text3"

"$X11_CLOSE_WINDOW" "$window"
e2e_wait_exit "$e2e_app"
[ "$e2e_status" -eq 0 ] || fail "exit status $e2e_status after closing, expected 0"
e2e_expect_silent demo
echo "wheel and keys: the bar stepped and the text scrolled as their snapshots, the keyboard pick wrote 2 into Text3"
