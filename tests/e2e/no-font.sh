#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Without the default font, each program prints one line naming the font and the Debian
# package that brings it, and exits with 2: the demonstration, the gallery and a program
# over each form of RunOnDesktop with a display to open (they look for the font while they
# open it), the snapshot tool without one. The
# font is hidden in a mount namespace of the test's own, with empty folders mounted over
# the system's font folders and fontconfig's caches; where no such namespace can be made
# (not root, no user namespaces) the test is skipped.
source "$(dirname "$0")/e2e.sh"

namespace=(unshare --mount)
if [ "$(id -u)" -ne 0 ]; then
  namespace=(unshare --user --map-root-user --mount)
fi
if ! command -v mount >/dev/null || ! "${namespace[@]}" mount -t tmpfs none "$e2e_work" 2>/dev/null; then
  echo "SKIP: cannot mount inside a namespace of the test's own" >&2
  exit "$E2E_SKIP"
fi
e2e_start_display

# Runs a program in a namespace of its own with an empty home (its own font folders and
# caches) and, unless told to keep them, the system's font folders hidden; sets status.
in_namespace() {  # hide|keep program arguments...
  mkdir -p "$e2e_work/home"
  local hide="" folder
  if [ "$1" = hide ]; then
    for folder in /usr/share/fonts /usr/local/share/fonts /var/cache/fontconfig; do
      [ -d "$folder" ] && hide+="mount -t tmpfs none $folder && "
    done
  fi
  shift
  status=0
  env -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_CONFIG_HOME -u FONTCONFIG_FILE -u FONTCONFIG_PATH \
    HOME="$e2e_work/home" "${namespace[@]}" sh -c "${hide}exec \"\$@\"" sh "$@" \
    >"$e2e_work/out" 2>"$e2e_work/err" </dev/null || status=$?
}

line='the font "DejaVu Sans" is not installed (the package fonts-dejavu-core brings it)'
programs=(
  "twipkit-demo|$TWIPKIT_DEMO"
  "twipkit-gallery|$TWIPKIT_GALLERY"
  "twipkit-snapshot|$TWIPKIT_SNAPSHOT $e2e_work/never.png"
  "twipkit-desktop-probe|$TWIPKIT_DESKTOP_PROBE"
  "named-probe|env TWIPKIT_PROBE_NAMED=1 $TWIPKIT_DESKTOP_PROBE"
)
for program in "${programs[@]}"; do
  IFS='|' read -r name started <<<"$program"
  read -r -a command <<<"$started"
  in_namespace hide "${command[@]}"
  [ "$status" -eq 2 ] || fail "$name: exit status $status, expected 2; stderr: $(head -c 600 "$e2e_work/err")"
  [ ! -s "$e2e_work/out" ] || fail "$name wrote to stdout: $(head -c 600 "$e2e_work/out")"
  [ "$(cat "$e2e_work/err")" = "$name: $line" ] || fail "$name: stderr was: $(head -c 600 "$e2e_work/err")"
done
[ ! -e "$e2e_work/never.png" ] || fail "twipkit-snapshot wrote a picture without its font"

# With the font folders kept, the same namespace and home take nothing else away.
in_namespace keep "$TWIPKIT_SNAPSHOT" "$e2e_work/drawn.png"
[ "$status" -eq 0 ] && [ -s "$e2e_work/drawn.png" ] ||
  fail "twipkit-snapshot with the fonts kept: status $status, stderr: $(head -c 600 "$e2e_work/err")"
echo "no font: one line naming the font and its package, status 2, from each program"
