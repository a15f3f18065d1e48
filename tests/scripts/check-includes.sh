#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# scripts/check-includes.sh on a small tree: an include that climbs out of a folder or
# starts from the including file's own is refused with its file and line; includes from the
# root, system headers, a commented-out include and the build tree's files pass.
set -euo pipefail
check=$TWIPKIT_SOURCE_DIR/scripts/check-includes.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/err" ] && cat "$work/err" >&2
  exit 1
}

tree=$work/tree
mkdir -p "$tree/host/sdl" "$tree/build/default"
cat >"$tree/host/sdl/X11Wait.cpp" <<'CPP'
#include "twipkit/host/sdl/X11Wait.h"

#include <SDL2/SDL.h>

#include "Beside.h"
// #include "../old/X11Wait.h"
#include "twipkit/host/sdl/a..b.h"
CPP
printf '#include "../generated.h"\n' >"$tree/build/default/Generated.cpp"
"$check" "$tree" 2>"$work/err" || fail "a tree without relative includes was refused"

while IFS= read -r include; do
  printf 'namespace twipkit {}\n%s\n' "$include" >"$tree/host/sdl/Stray.h"
  if "$check" "$tree" 2>"$work/err"; then fail "passed: $include"; fi
  grep -qF "host/sdl/Stray.h:2: relative include: ${include#"${include%%[![:space:]]*}"}" \
    "$work/err" || fail "$include: not named at host/sdl/Stray.h:2"
done <<'CASES'
#include "../runtime/Host.h"
#include <../runtime/Host.h>
  #  include "twipkit/host/widgets/../runtime/Host.h"
#include "twipkit/host/.."
#include "./X11Wait.h"
CASES

# A header of the project named by its path without twipkit/ is refused too.
printf 'namespace twipkit {}\n#include "host/runtime/Host.h"\n' >"$tree/host/sdl/Stray.h"
if "$check" "$tree" 2>"$work/err"; then fail "passed: an include outside twipkit/"; fi
grep -qF 'host/sdl/Stray.h:2: include outside twipkit/: #include "host/runtime/Host.h"' \
  "$work/err" || fail "an include outside twipkit/ was not named at host/sdl/Stray.h:2"
echo "check-includes: relative includes and includes outside twipkit/ refused at their file and line, the rest let through"
