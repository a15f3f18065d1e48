#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Records form1-combo-pick.twiprec again on a private Xvfb, for when the program's own
# calls change and the old recording no longer replays: the combo opened by its button,
# its fourth row picked, Tab and a typed x, the window closed. The tests that read the
# recording count its events and frames, so check them after recording.
# Usage: tests/data/recordings/record-sample.sh build/default/app/twipkit-demo
set -euo pipefail
demo=$(realpath "$1")
out=$(dirname "$(realpath "$0")")/form1-combo-pick.twiprec
display=:$((RANDOM % 400 + 300))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
"$demo" --record "$out" --record-checksums ${CHECKSUMS:-2} &
app=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --sync --onlyvisible --pid "$app" 2>/dev/null | head -1) && break
  sleep 0.05
done
sleep 0.5
at() { xdotool mousemove --window "$window" "$1" "$2"; }
at 285 162
sleep 0.3
xdotool mousemove --window "$window" 465 75 click 1 sleep 0.6
xdotool mousemove --window "$window" 380 132 click 1 sleep 0.3 key Tab sleep 0.2 type x
sleep 0.3
kill -TERM "$app"
wait "$app"
echo "recorded $out"
