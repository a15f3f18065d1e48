#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the Wine prefix the Windows programs run in, once, and starts its server to stay:
# the first runs of programs in parallel would race to make the prefix, and a server or a
# service that a build or test starts holds that command's output open until it ends.
set -euo pipefail
export WINEPREFIX=${TWIPKIT_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/twipkit/wine}
export WINEDEBUG=-all
# No Mono or Gecko installer prompts: nothing of the kind is needed, nor downloaded.
export WINEDLLOVERRIDES=mscoree,mshtml=
mkdir -p "$(dirname "$WINEPREFIX")"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "twipkit: making the Wine prefix $WINEPREFIX..." >&2
  DISPLAY= wineboot --init </dev/null >/dev/null 2>&1
  # The registry is written when that server ends.
  wineserver -w
fi
# A persistent server, and the prefix's own services (started by the first program that
# runs), their output away from the caller's.
# A server already running for the prefix is kept, and the new one ends at once.
wineserver -p </dev/null >/dev/null 2>&1 || true
DISPLAY= wine cmd /c exit </dev/null >/dev/null 2>&1
