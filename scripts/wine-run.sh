#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a Windows program under Wine, its DLLs found in a folder:
#   wine-run.sh DLL_FOLDER PROGRAM.exe [ARGUMENTS...]
# The prefix is the one scripts/wine-prefix.sh prepares (TWIPKIT_WINEPREFIX, by default in
# the cache), and Wine's own diagnostics are off: a test sees only what the program prints.
set -euo pipefail
dlls=$1
shift
export WINEPREFIX=${TWIPKIT_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/twipkit/wine}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
# Wine reads WINEPATH as Windows paths; the root of the machine is drive Z:.
export WINEPATH="Z:${dlls//\//\\}"
exec wine "$@"
