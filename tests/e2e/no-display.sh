#!/usr/bin/env bash
# Without a display, or with only an SDL video driver that shows nothing, the program
# prints one line saying so and how to run it under a virtual display, and exits with 2.
source "$(dirname "$0")/e2e.sh"

expected='twipkit-demo: no display found (set DISPLAY, or run it under a virtual one: xvfb-run ./run)'
cases=(
  "no display variable|env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER"
  "dummy driver|env SDL_VIDEODRIVER=dummy"
  "offscreen driver|env SDL_VIDEODRIVER=offscreen"
)
for entry in "${cases[@]}"; do
  name=${entry%%|*}
  read -r -a prefix <<<"${entry#*|}"
  status=0
  "${prefix[@]}" "$TWIPKIT_DEMO" >"$e2e_work/out" 2>"$e2e_work/err" </dev/null || status=$?
  [ "$status" -eq 2 ] || fail "$name: exit status $status, expected 2"
  [ ! -s "$e2e_work/out" ] || fail "$name: wrote to stdout"
  [ "$(cat "$e2e_work/err")" = "$expected" ] || fail "$name: stderr was: $(cat "$e2e_work/err")"
done
echo "no display: one line, status 2"
