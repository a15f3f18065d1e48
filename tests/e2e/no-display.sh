#!/usr/bin/env bash
# Without a display, with a display that cannot be opened, or with only an SDL video
# driver that shows nothing, the program prints one line saying which and how to run it
# under a virtual display, and exits with 2.
source "$(dirname "$0")/e2e.sh"

hint='; to run it on a virtual display: xvfb-run -a ./run'
cases=(
  "no display variable|env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER|no display found (DISPLAY is not set)"
  "unreachable display|env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:87|cannot open the display \":87\""
  "dummy driver|env SDL_VIDEODRIVER=dummy|SDL's video driver \"dummy\" shows no windows"
  "offscreen driver|env SDL_VIDEODRIVER=offscreen|SDL's video driver \"offscreen\" shows no windows"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name command reason <<<"$entry"
  read -r -a prefix <<<"$command"
  expected="twipkit-demo: $reason$hint"
  status=0
  "${prefix[@]}" "$TWIPKIT_DEMO" >"$e2e_work/out" 2>"$e2e_work/err" </dev/null || status=$?
  [ "$status" -eq 2 ] || fail "$name: exit status $status, expected 2"
  [ ! -s "$e2e_work/out" ] || fail "$name: wrote to stdout"
  [ "$(cat "$e2e_work/err")" = "$expected" ] || fail "$name: stderr was: $(cat "$e2e_work/err")"
done
echo "no display: one line, status 2"
