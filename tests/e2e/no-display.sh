#!/usr/bin/env bash
# Without a display, with a display that cannot be opened, or with only an SDL video
# driver that shows nothing, each program prints one line saying which and how to run it
# under a virtual display, and exits with 2.
source "$(dirname "$0")/e2e.sh"

programs=(
  "twipkit-demo|$TWIPKIT_DEMO|xvfb-run -a ./run"
  "twipkit-gallery|$TWIPKIT_GALLERY|xvfb-run -a ./run gallery"
)
cases=(
  "no display variable|env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER|no display found (DISPLAY is not set)"
  "unreachable display|env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:87|cannot open the display \":87\""
  "dummy driver|env SDL_VIDEODRIVER=dummy|SDL's video driver \"dummy\" shows no windows"
  "offscreen driver|env SDL_VIDEODRIVER=offscreen|SDL's video driver \"offscreen\" shows no windows"
)
for program in "${programs[@]}"; do
  IFS='|' read -r title path run <<<"$program"
  for entry in "${cases[@]}"; do
    IFS='|' read -r name command reason <<<"$entry"
    read -r -a prefix <<<"$command"
    expected="$title: $reason; to run it on a virtual display: $run"
    status=0
    "${prefix[@]}" "$path" >"$e2e_work/out" 2>"$e2e_work/err" </dev/null || status=$?
    [ "$status" -eq 2 ] || fail "$title, $name: exit status $status, expected 2"
    [ ! -s "$e2e_work/out" ] || fail "$title, $name: wrote to stdout"
    [ "$(cat "$e2e_work/err")" = "$expected" ] ||
      fail "$title, $name: stderr was: $(cat "$e2e_work/err")"
  done
done
echo "no display: one line, status 2, from each program"
