#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The gallery window under a real pointer: it opens centred with its caption; a click on
# the plain vertical bar's increment box steps its thumb once and holding the box steps on
# after the 50 ms delay to the end, the value beside it following; the horizontal plain bar
# steps while its box is held; dragging the container's bar scrolls the numbered lines.
# Each drag confines the cursor to its track and frees it once it has ended. Closing the
# window, SIGINT and SIGTERM during a drag end the program with status 0 and the cursor
# free. What the parts show is checked against the same window drawn by twipkit-snapshot,
# which composes frames exactly as the real window does.
source "$(dirname "$0")/e2e.sh"
e2e_start_display

# Window pixels of the parts, from the layout (twips / 15).
content=(420 347 8 8)         # the container left of its bar
vgroup=(124 240 476 8)        # the plain vertical bar and its value label
hgroup=(280 55 476 300)       # the plain horizontal bar and its value label
# Tracks: where they start across and how broad they are, where they start along and how
# long they are.
ctl_track=(435 25 38 260)     # the container's bar
vtrack=(476 27 38 180)        # the plain vertical bar
htrack=(323 32 506 220)       # the plain horizontal bar
inc_v=(489 233)               # the middles of the arrow boxes
dec_v=(489 22)
inc_h=(741 339)
dec_h=(490 339)

geometry() {  # width height x y, as a crop geometry
  echo "$1x$2+$3+$4"
}

snapshot() {  # name action...
  local name=$1
  shift
  "$TWIPKIT_SNAPSHOT" --window gallery "$e2e_work/snapshot-$name.png" "$@" \
    2>>"$e2e_work/snapshot.err" || fail "twipkit-snapshot could not draw the gallery ($name)"
}
snapshot loaded
snapshot v-one-step "press:${inc_v[0]},${inc_v[1]}" "release:${inc_v[0]},${inc_v[1]}"
snapshot v-end "press:${inc_v[0]},${inc_v[1]}" wait:2000
snapshot h-end "press:${inc_h[0]},${inc_h[1]}" wait:2000

# Takes a screenshot of the window until a part of it shows what a snapshot does, for up to
# 10 s: the window changes on its own timers, so no fixed wait fits every machine.
shot_until_as() {  # name snapshot width height x y
  local tries shot=$e2e_work/$1.png picture=$e2e_work/snapshot-$2.png
  shift 2
  for tries in $(seq 100); do
    import -window "$window" "$shot"
    [ "$(e2e_changed_pixels "$shot" "$picture" "$(geometry "$@")")" -eq 0 ] && return 0
    sleep 0.1
  done
  return 1
}

# Pixels of a part that differ between a screenshot and a snapshot.
changed_from() {  # shot snapshot width height x y
  local shot=$e2e_work/$1.png picture=$e2e_work/snapshot-$2.png
  shift 2
  e2e_changed_pixels "$shot" "$picture" "$(geometry "$@")"
}

e2e_launch gallery "$TWIPKIT_GALLERY"
window=$(e2e_window_of "$e2e_app")
eval "$(xdotool getwindowgeometry --shell "$window")"
wx=$X
wy=$Y
[ "$WIDTH x $HEIGHT" = "764 x 363" ] || fail "client area $WIDTH x $HEIGHT, expected 764 x 363"
[ "$X $Y" = "258 330" ] || fail "window at $X $Y, expected centred at 258 330"
caption=$(xdotool getwindowname "$window")
[[ $caption == "twipkit gallery"* ]] || fail "caption '$caption' does not name the gallery"

shows_as_loaded() {  # part
  local -n region=$1
  shot_until_as "loaded-$1" loaded "${region[@]}" || fail "the $1 does not show as loaded"
}
for part in content vgroup hgroup; do shows_as_loaded "$part"; done

# A click steps once at once; the next step would come only after 50 ms of holding.
xdotool mousemove --window "$window" "${inc_v[@]}" mousedown 1 mouseup 1
shot_until_as v-clicked v-one-step "${vgroup[@]}" ||
  fail "a click on the vertical increment box did not step the thumb exactly once"
xdotool mousedown 1
shot_until_as v-held v-end "${vgroup[@]}" ||
  fail "holding the vertical increment box did not step the thumb on to the end, Value 100"
xdotool mouseup 1
xdotool mousemove --window "$window" "${dec_v[@]}" mousedown 1
shot_until_as v-back loaded "${vgroup[@]}" ||
  fail "holding the vertical decrement box did not bring the thumb back to Value 0"
xdotool mouseup 1

# The horizontal bar's boxes step on its timer's ticks while held.
xdotool mousemove --window "$window" "${inc_h[@]}" mousedown 1
shot_until_as h-held h-end "${hgroup[@]}" ||
  fail "holding the horizontal increment box did not step the thumb to the end, Value 100"
xdotool mouseup 1
xdotool mousemove --window "$window" "${dec_h[@]}" mousedown 1
shot_until_as h-back loaded "${hgroup[@]}" ||
  fail "holding the horizontal decrement box did not bring the thumb back to Value 0"
xdotool mouseup 1

# Drags a thumb: a press on the track 100 pixels from its start, beside the thumb resting
# there, a small first move that starts the drag, then ten steps it can follow; what the
# part shows must change. Then the pointer is pushed across and along the track and must
# stay on it, and the release must give the cursor back.
drag() {  # name part axis across breadth start length
  local name=$1 axis=$3 across=$4 breadth=$5 start=$6 length=$7 step x y move
  local -n shown=$2
  local middle=$((across + breadth / 2)) left top right bottom
  if [ "$axis" = vertical ]; then
    left=$((wx + across)) right=$((wx + across + breadth))
    top=$((wy + start)) bottom=$((wy + start + length))
    xdotool mousemove $((wx + middle)) $((wy + start + 100)) mousedown 1 mousemove_relative -- 0 3
    for step in $(seq 10); do xdotool mousemove_relative -- 0 8; sleep 0.02; done
  else
    left=$((wx + start)) right=$((wx + start + length))
    top=$((wy + across)) bottom=$((wy + across + breadth))
    xdotool mousemove $((wx + start + 100)) $((wy + middle)) mousedown 1 mousemove_relative -- 3 0
    for step in $(seq 10); do xdotool mousemove_relative -- 8 0; sleep 0.02; done
  fi
  moved() { [ "$(changed_from "$name-dragged" loaded "${shown[@]}")" -ge 200 ]; }
  for step in $(seq 100); do
    import -window "$window" "$e2e_work/$name-dragged.png"
    moved && break
    sleep 0.1
  done
  moved || fail "$name: the drag did not move what the $2 shows"
  for move in "2000 0" "-4000 0" "0 2000" "0 -4000"; do
    xdotool mousemove_relative -- $move
    read -r x y <<<"$(e2e_pointer)"
    [ "$x" -ge "$left" ] && [ "$x" -lt "$right" ] && [ "$y" -ge "$top" ] && [ "$y" -lt "$bottom" ] ||
      fail "$name: moving by $move during the drag took the pointer to $x $y, off the track"
  done
  xdotool mouseup 1
  e2e_cursor_free || fail "$name: the cursor is still held at $(e2e_pointer) after the release"
}

drag container content vertical "${ctl_track[@]}"
drag vertical vgroup vertical "${vtrack[@]}"
drag horizontal hgroup horizontal "${htrack[@]}"

"$X11_CLOSE_WINDOW" "$window"
e2e_wait_exit "$e2e_app"
[ "$e2e_status" -eq 0 ] || fail "exit status $e2e_status after closing, expected 0"
e2e_expect_silent gallery

for ending in close SIGINT SIGTERM; do
  e2e_launch "gallery-$ending" "$TWIPKIT_GALLERY"
  window=$(e2e_window_of "$e2e_app")
  e2e_confined_thumb_drag "$window" $((ctl_track[0] + ctl_track[1] / 2)) "${ctl_track[2]}" \
    "${ctl_track[3]}"
  case $ending in
    close) "$X11_CLOSE_WINDOW" "$window" ;;
    *) kill "-${ending#SIG}" "$e2e_app" ;;
  esac
  e2e_wait_exit "$e2e_app"
  [ "$e2e_status" -eq 0 ] || fail "$ending during a drag: exit status $e2e_status, expected 0"
  e2e_expect_silent "gallery-$ending"
  e2e_cursor_free || fail "$ending during a drag: the cursor is held at $(e2e_pointer) afterwards"
  xdotool mouseup 1
done
echo "gallery: '$caption' at $wx,$wy; vertical box stepped once, then on to the end; horizontal box stepped while held; three confined drags moved their parts and freed the cursor; close, SIGINT, SIGTERM during a drag gave status 0 and a free cursor"
