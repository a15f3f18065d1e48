#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The monkey on the real window: twipkit-xmonkey drives the demonstration window or the
# gallery, each under its own private Xvfb, with seeded random input through XTEST, and
# fails when the pointer cannot reach every corner of the screen after the buttons have
# gone up, or when the program ends or writes to stderr. Afterwards the window is closed
# and must end with status 0, silent.
#
#   tests/e2e/real-monkey.sh [--window demo|gallery|both] [--seed N] [--actions N]
#                            [--minutes M | --seconds S] [--mix KIND=WEIGHT,...]
#
# Without --actions it runs until the time is up (one minute by default); with both it
# stops at whichever comes first. --mix reweighs kinds of action (drag=0,steal=20; the
# kinds are listed in xmonkey/XMonkey.cpp). The programs come from build/default unless
# ctest names them.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${TWIPKIT_BUILD_DIR:-$here/../../build/default}

window=both
seed=1
limits=()
seconds=
while [ $# -gt 0 ]; do
  case $1 in
    --window) window=$2 ;;
    --seed) seed=$2 ;;
    --actions) limits+=(--actions "$2") ;;
    --mix) limits+=(--mix "$2") ;;
    --minutes) seconds=$(awk -v m="$2" 'BEGIN { print m * 60 }') ;;
    --seconds) seconds=$2 ;;
    *)
      echo "usage: $0 [--window demo|gallery|both] [--seed N] [--actions N] [--minutes M | --seconds S] [--mix KIND=WEIGHT,...]" >&2
      exit 2
      ;;
  esac
  shift 2
done
[ -n "$seconds" ] || [ ${#limits[@]} -gt 0 ] || seconds=60
[ -z "$seconds" ] || limits+=(--seconds "$seconds")

case $window in
  both)
    for one in demo gallery; do
      bash "$0" --window "$one" --seed "$seed" "${limits[@]}"
    done
    exit 0
    ;;
  demo) program=${TWIPKIT_DEMO:-$build/app/twipkit-demo} ;;
  gallery) program=${TWIPKIT_GALLERY:-$build/app/twipkit-gallery} ;;
  *)
    echo "$0: no window called $window" >&2
    exit 2
    ;;
esac
xmonkey=${TWIPKIT_XMONKEY:-$build/tests/e2e/twipkit-xmonkey}
close_window=${X11_CLOSE_WINDOW:-$build/tests/e2e/x11-close-window}

source "$here/e2e.sh"
e2e_start_display
e2e_launch "$window" "$program"
program_pid=$e2e_app
xid=$(e2e_window_of "$program_pid")

status=0
"$xmonkey" --window "$window" --xid "$xid" --pid "$program_pid" \
  --stderr "$e2e_work/$window.err" --seed "$seed" "${limits[@]}" || status=$?
case $status in
  0) ;;
  1) fail "the monkey found a fault on the $window window (seed $seed)" ;;
  *) fail "twipkit-xmonkey could not run (status $status)" ;;
esac

"$close_window" "$xid"
e2e_wait_exit "$program_pid"
[ "$e2e_status" -eq 0 ] || fail "the $window window ended with status $e2e_status after closing"
e2e_expect_silent "$window"
