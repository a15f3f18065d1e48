#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every input of the event-stream fuzz corpora, written as a recording by the monkey,
# replays headless with each checksum it holds matched; an input that cannot be read is
# one line and status 2.
set -euo pipefail
corpus=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/out" ] && cat "$work/out" >&2
  exit 1
}

inputs=0
checksums=0
while read -r target window; do
  for input in "$corpus/$target"/*; do
    name="$target/$(basename "$input")"
    "$TWIPKIT_MONKEY" --fuzz-input "$input" --window "$window" \
      --write-recording "$work/input.twiprec" >"$work/out" 2>&1 || fail "$name: not written"
    "$TWIPKIT_SNAPSHOT" --replay "$work/input.twiprec" "$work/last.png" >"$work/out" 2>&1 ||
      fail "$name: the replay departs from the recording"
    held=$(grep -cE '^f [0-9]+ [0-9a-f]{16}$' "$work/input.twiprec" || true)
    grep -q " $held checksums matched$" "$work/out" ||
      fail "$name: the recording holds $held checksums, not all of them matched"
    inputs=$((inputs + 1))
    checksums=$((checksums + held))
  done
done <<'TARGETS'
EventStreamFuzz form1
GalleryEventStreamFuzz gallery
TARGETS
[ "$checksums" -gt 0 ] || fail "no recording of $inputs inputs held a checksum"

while IFS='|' read -r input reported; do
  status=0
  "$TWIPKIT_MONKEY" --fuzz-input "$input" --write-recording "$work/none.twiprec" \
    >"$work/out" 2>&1 || status=$?
  [ "$status" -eq 2 ] || fail "$input: exit status $status, expected 2"
  [ "$(wc -l <"$work/out")" -eq 1 ] && grep -q "$reported" "$work/out" ||
    fail "$input: not one line naming it"
done <<CASES
$work/missing|cannot read the fuzz input $work/missing
$corpus|cannot read the fuzz input $corpus
CASES
echo "fuzz inputs as recordings: $inputs inputs replayed, $checksums checksums matched"
