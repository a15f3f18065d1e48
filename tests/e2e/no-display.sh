#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Without a display, with a display that cannot be opened, with only an SDL video driver
# that shows nothing, or with one SDL does not have, each program prints one line saying
# which and how to run it under a virtual display, naming the program as it was started,
# and exits with 2.
source "$(dirname "$0")/e2e.sh"

# The program as a shell reads it back: quoted unless every character stands for itself.
shell_word() {
  if [[ $1 =~ ^[A-Za-z0-9_+./:,=@%-]+$ ]]; then echo "$1"; else echo "'${1//\'/\'\\\'\'}'"; fi
}
programs=(
  "twipkit-demo|$TWIPKIT_DEMO|xvfb-run -a $(shell_word "$TWIPKIT_DEMO")"
  "twipkit-gallery|$TWIPKIT_GALLERY|xvfb-run -a $(shell_word "$TWIPKIT_GALLERY")"
)
cases=(
  "no display variable|env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER|no display found (DISPLAY is not set)"
  "unreachable display|env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:87|cannot open the display \":87\""
  "dummy driver|env SDL_VIDEODRIVER=dummy|SDL's video driver \"dummy\" shows no windows"
  "offscreen driver|env SDL_VIDEODRIVER=offscreen|SDL's video driver \"offscreen\" shows no windows"
  "unknown driver|env SDL_VIDEODRIVER=nonsense|SDL's video driver \"nonsense\" does not exist (SDL has *x11*)"
  "unknown drivers|env SDL_VIDEODRIVER=nonsense,,Nix|SDL's video drivers \"nonsense\" and \"Nix\" do not exist (SDL has *dummy*)"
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
    # The reason may hold a pattern: the drivers SDL was built with.
    # shellcheck disable=SC2053
    [[ $(cat "$e2e_work/err") == $expected ]] ||
      fail "$title, $name: stderr was: $(cat "$e2e_work/err")"
  done
done

# Started from its own folder, the program offers itself by that name.
status=0
(cd "$(dirname "$TWIPKIT_DEMO")" && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ./twipkit-demo) \
  >"$e2e_work/out" 2>"$e2e_work/err" </dev/null || status=$?
expected="twipkit-demo: no display found (DISPLAY is not set); to run it on a virtual display: xvfb-run -a ./twipkit-demo"
[ "$status" -eq 2 ] && [ "$(cat "$e2e_work/err")" = "$expected" ] ||
  fail "started as ./twipkit-demo: status $status, stderr: $(cat "$e2e_work/err")"
echo "no display: one line, status 2, from each program"
