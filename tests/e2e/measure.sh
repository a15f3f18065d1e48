#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# twipkit-measure on the bare SDL window and on the demonstration window prints one line
# of plausible figures; a program it cannot measure is named with the reason, and nothing
# it started outlives it, whether it gives up or is ended.
source "$(dirname "$0")/e2e.sh"
e2e_require_tools

quick=(--idle-seconds 1 --settle-seconds 0.5)
keys='first_paint_ms mapped_ms peak_rss_mb outside_cpu_percent outside_wakeups_per_s inside_cpu_percent inside_wakeups_per_s'
for program in "$TWIPKIT_FLOOR_WINDOW" "$TWIPKIT_DEMO"; do
  name=$(basename "$program")
  "$TWIPKIT_MEASURE" "${quick[@]}" "$program" >"$e2e_work/out" 2>"$e2e_work/measure.err" ||
    fail "$name: twipkit-measure failed"
  [ "$(wc -l <"$e2e_work/out")" -eq 1 ] || fail "$name: not one line: $(cat "$e2e_work/out")"
  # Every figure once, a number, and within what a small window can be.
  awk -v keys="$keys" '{
      for (i = 1; i <= NF; ++i) { split($i, kv, "="); if (kv[2] !~ /^[0-9]+(\.[0-9]+)?$/) exit 1; v[kv[1]] = kv[2] + 0 }
      n = split(keys, k, " "); if (NF != n) exit 1
      for (i = 1; i <= n; ++i) if (!(k[i] in v)) exit 1
      if (!(v["mapped_ms"] > 0 && v["mapped_ms"] <= v["first_paint_ms"] && v["first_paint_ms"] < 20000)) exit 1
      if (!(v["peak_rss_mb"] > 1 && v["peak_rss_mb"] < 2000)) exit 1
      if (v["outside_cpu_percent"] > 100 || v["inside_cpu_percent"] > 100) exit 1
    }' "$e2e_work/out" || fail "$name: implausible figures: $(cat "$e2e_work/out")"
done

# A program that fails at once, saying why: what it wrote is passed on.
printf '#!/bin/sh\necho "no display for me" >&2\nexit 3\n' >"$e2e_work/complains"
chmod +x "$e2e_work/complains"
# arguments | exit status | what stderr's first line holds
cases=(
  "$e2e_work/complains|1|complains ended with status 3 before its window was painted: no window was mapped; it wrote:"
  "/nonexistent/program|1|cannot start /nonexistent/program: No such file or directory"
  "true|1|true ended with status 0 before its window was painted: no window was mapped"
  "--timeout-seconds 1 sleep 31.4159|1|sleep had no painted window within 1000 ms: no window was mapped"
  "--fast $TWIPKIT_DEMO|2|unknown option --fast"
  "--idle-seconds -1 $TWIPKIT_DEMO|2|--idle-seconds needs seconds from 0 to 3600"
  "--idle-seconds|2|--idle-seconds needs seconds from 0 to 3600"
  "--idle-seconds 1|2|no program to measure"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r arguments expected_status expected <<<"$entry"
  read -r -a words <<<"$arguments"
  status=0
  "$TWIPKIT_MEASURE" "${words[@]}" >"$e2e_work/out" 2>"$e2e_work/err" || status=$?
  [ "$status" -eq "$expected_status" ] || fail "$arguments: status $status, expected $expected_status"
  [ ! -s "$e2e_work/out" ] || fail "$arguments: wrote to stdout"
  [ "$(head -n 1 "$e2e_work/err")" = "twipkit-measure: $expected" ] ||
    fail "$arguments: stderr was: $(cat "$e2e_work/err")"
done
"$TWIPKIT_MEASURE" "$e2e_work/complains" 2>"$e2e_work/err" && fail "a program that failed was measured"
grep -qx "no display for me" "$e2e_work/err" ||
  fail "what the failing program wrote was not passed on: $(cat "$e2e_work/err")"
pgrep -f 'sleep 31.4159' >/dev/null && fail "the program that never showed a window outlived the tool"

# Ended while it waits, the tool takes its program and its server with it.
"$TWIPKIT_MEASURE" --timeout-seconds 60 sleep 27.1828 2>/dev/null &
tool=$!
e2e_pids+=("$tool")
for _ in $(seq 100); do pgrep -f 'sleep 27.1828' >/dev/null && break; sleep 0.05; done
server=$(pgrep -P "$tool" -x Xvfb) || fail "no Xvfb started by the tool"
kill "$tool"
wait "$tool" 2>/dev/null || true
for _ in $(seq 100); do
  pgrep -f 'sleep 27.1828' >/dev/null || kill -0 "$server" 2>/dev/null || break
  sleep 0.05
done
pgrep -f 'sleep 27.1828' >/dev/null && fail "the program outlived the tool"
kill -0 "$server" 2>/dev/null && fail "the X server outlived the tool"
echo "measure: plausible figures for both windows, failures named, nothing left behind"
