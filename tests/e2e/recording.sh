#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A session of the demonstration window recorded under a real pointer replays without a
# display to the same pixels: a thumb drag held in its track, a held arrow box repeating,
# the combo opened, hovered and left until it closes by itself, then a pick, typing, the
# wheel and Tab. The replay's last frame is the live window's screenshot pixel for pixel,
# and every frame's checksum matches. Given "busy", a spinning process on every core
# competes with the program while it records: the replay still matches, since the
# recording holds the clock the program read, not the time it took.
source "$(dirname "$0")/e2e.sh"
e2e_start_display

if [ "${1:-}" = busy ]; then
  for core in $(seq "$(nproc)"); do
    sh -c 'while :; do :; done' &
    e2e_pids+=($!)
  done
fi

# Busy, a checksum every third frame: the frames between leave their damage unchecked,
# and the checked ones must still show the whole window as the replay composes it.
checksums=1
[ "${1:-}" = busy ] && checksums=3
recording=$e2e_work/session.twiprec
e2e_launch demo "$TWIPKIT_DEMO" --record "$recording" --record-checksums "$checksums"
window=$(e2e_window_of "$e2e_app")

# Window pixels, from the window's layout (twips / 15): the vertical DR bar's middle at x
# 550, its track from y 38 and its increment box from 276; the combo's drop button at
# (465, 75) and its panel's fourth row at (380, 132); Text3 at (316, 32), 156 x 19.
at() { xdotool mousemove --window "$window" "$1" "$2"; }

# The thumb's drag: pressed beside it, moved far past the track's end, which holds the
# cursor, and back.
at 550 200
xdotool mousedown 1 sleep 0.1 mousemove_relative -- 0 -30 sleep 0.1 \
  mousemove_relative -- 0 600 sleep 0.1 mousemove_relative -- 0 -80 sleep 0.1 mouseup 1
# The increment box held long enough to repeat.
at 550 285
xdotool mousedown 1 sleep 0.6 mouseup 1
# The combo opened, a row hovered, the pointer gone until the panel closes by itself.
at 465 75
xdotool click 1 sleep 0.5
at 380 132
sleep 0.2
at 100 300
sleep 1.6
# Opened again and a row picked.
at 465 75
xdotool click 1 sleep 0.5
at 380 132
xdotool click 1 sleep 0.3
# Typing into Text3, the wheel over the vertical bar, Tab on to the next control.
at 390 41
xdotool click 1 sleep 0.1 type --delay 40 "recorded"
at 550 150
xdotool click 5 click 5 click 4 sleep 0.2 key --delay 60 Tab Tab Down
sleep 0.5

import -window "$window" "$e2e_work/live.png"
kill -TERM "$e2e_app"
e2e_wait_exit "$e2e_app"
[ "$e2e_status" -eq 0 ] || fail "the recording program ended with status $e2e_status"
[ -s "$recording" ] || fail "no recording was written"

"$TWIPKIT_SNAPSHOT" --replay "$recording" "$e2e_work/replayed.png" >"$e2e_work/replay.out" \
  2>"$e2e_work/replay.err" || fail "the replay did not match: $(cat "$e2e_work/replay.err")"
differing=$(compare -metric AE "$e2e_work/live.png" "$e2e_work/replayed.png" null: 2>&1 || true)
[ "$differing" = 0 ] || fail "the replay's last frame differs from the live window in $differing pixels"
echo "recording${1:+ ($1)}: $(cat "$e2e_work/replay.out"); the last frame is the live window's"
