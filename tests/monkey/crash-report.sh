#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# How the monkey tells a child killed by a signal: when no rerun fails again (the first
# child alone killed, as the out-of-memory killer would), it names the signal and gives no
# prefix; when every rerun fails too, the shortest failing prefix follows as for any crash.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/out" ] && cat "$work/out" >&2
  exit 1
}

while IFS='|' read -r killed reported absent; do
  status=0
  "$TWIPKIT_MONKEY" --window form1 --seed 1 --events 2000 --kill-children "$killed" \
    >"$work/out" 2>&1 || status=$?
  [ "$status" -eq 1 ] || fail "$killed children killed: exit status $status, expected 1"
  grep -q "^FAILED window form1 seed 1: killed by SIGKILL (Killed)" "$work/out" ||
    fail "$killed children killed: the signal is not named"
  grep -q "$reported" "$work/out" || fail "$killed children killed: no '$reported'"
  ! grep -q "$absent" "$work/out" || fail "$killed children killed: '$absent' printed"
done <<'CASES'
1|no rerun failed again|shortest failing prefix
1000000|shortest failing prefix: the first 1 events|no rerun
CASES
echo "crash report: an unrepeated kill is named with its signal, a repeated one with its prefix"
