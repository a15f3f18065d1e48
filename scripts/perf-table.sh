#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures the demonstration window against the bare SDL window and prints the table of
# performance goals:
#   scripts/perf-table.sh [RUNS]    (7 runs by default; JOBS=N limits the build's jobs)
# Start-up (spawn to first painted window) and peak RSS come from ../shared/tools/
# measure-window, the demonstration window and the bare SDL window (--floor) measured by
# turns, RUNS times each, medians compared. Idle CPU is sampled with the pointer parked
# outside the window and then inside it; the per-interaction figures are the benchmarks of
# bench/. Machines are noisy: compare the ratios of one run of this script, not figures of
# different runs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
twipkit_install_packages
runs=${1:-7}
idle_seconds=10
measure=../shared/tools/measure-window
[ -x "$measure" ] || { echo "perf-table: $measure not found" >&2; exit 1; }

benches=(DemoWindowBench ComboBench TextBoxBench)
cmake --preset default >/dev/null
cmake --build --preset default -j "${JOBS:-$(nproc)}" --target twipkit-demo twipkit-wake-floor \
  "${benches[@]}" >/dev/null
demo=build/default/app/twipkit-demo
wake_floor=build/default/bench/twipkit-wake-floor

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
field() { grep -oE "$1=[0-9.]+" | cut -d= -f2; }

echo "perf-table: start-up and memory, $runs runs each by turns..." >&2
# One measurement, tried again when its server did not come up in time (busy machines).
measure_once() {
  local line
  for _ in 1 2 3; do
    line=$("$measure" "$@" 2>&1) && { echo "$line"; return 0; }
  done
  echo "perf-table: measure-window failed: $line" >&2
  exit 1
}
floor_ms=() floor_mb=() demo_ms=() demo_mb=()
for _ in $(seq "$runs"); do
  line=$(measure_once --floor -s 1)
  floor_ms+=("$(field startup_ms <<<"$line")") floor_mb+=("$(field peak_rss_mb <<<"$line")")
  line=$(measure_once -s 1 "$demo")
  demo_ms+=("$(field startup_ms <<<"$line")") demo_mb+=("$(field peak_rss_mb <<<"$line")")
done
fms=$(printf '%s\n' "${floor_ms[@]}" | median) dms=$(printf '%s\n' "${demo_ms[@]}" | median)
fmb=$(printf '%s\n' "${floor_mb[@]}" | median) dmb=$(printf '%s\n' "${demo_mb[@]}" | median)

# The window on a server of its own; the pointer parked at a point, then the process's CPU
# time and its wake-ups counted over idle_seconds.
echo "perf-table: idle CPU, $idle_seconds s with the pointer outside, $idle_seconds s inside..." >&2
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -br -screen 0 1920x1080x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
read -r display <"$fifo"
rm -f "$fifo"
export DISPLAY=:$display
"$demo" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid $xvfb 2>/dev/null || true' EXIT
window=$(xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
idle() {  # x y -> "cpu_percent wakeups_per_second"
  xdotool mousemove "$1" "$2"
  sleep 1
  local c0 w0 c1 w1
  c0=$(cpu_ns) w0=$(wakeups)
  sleep "$idle_seconds"
  c1=$(cpu_ns) w1=$(wakeups)
  awk -v c=$((c1 - c0)) -v w=$((w1 - w0)) -v s="$idle_seconds" \
    'BEGIN {printf "%.2f %.0f\n", c / 1e9 / s * 100, w / s}'
}
# Nanoseconds on a CPU and voluntary context switches (wake-ups), over all its threads.
cpu_ns() { cat /proc/$pid/task/*/schedstat | awk '{sum += $1} END {print sum}'; }
wakeups() {
  cat /proc/$pid/task/*/status | awk '/^voluntary_ctxt_switches/ {sum += $2} END {print sum}'
}
read -r out_cpu out_wakes < <(idle 5 5)
read -r in_cpu in_wakes < <(idle $((X + WIDTH / 2)) $((Y + HEIGHT / 2)))
kill $pid 2>/dev/null || true
# What waking as often costs a process that does nothing else: the machine's own share.
"$wake_floor" &
pid=$!
read -r floor_cpu floor_wakes < <(idle 5 5)
kill $pid $xvfb 2>/dev/null || true
wait $pid $xvfb 2>/dev/null || true
trap - EXIT

echo "perf-table: benchmarks..." >&2
results=$(mktemp)
for bench in "${benches[@]}"; do
  "build/default/bench/$bench" --benchmark_format=csv 2>/dev/null | grep '^"' >>"$results" ||
    { echo "perf-table: $bench failed" >&2; exit 1; }
done
# Time of a benchmark in microseconds (real time, or the manually timed part).
us() {
  awk -F, -v name="\"$1\"" '$1 == name {
    f = $5 == "ns" ? 0.001 : $5 == "ms" ? 1000 : $5 == "s" ? 1e6 : 1
    printf "%.1f", $3 * f; exit }' "$results"
}
drag=$(us "BM_DrDragMoveToPresent/iterations:400/manual_time")
combo=$(us "BM_ComboRowMoveToPresent/iterations:400/manual_time")
compose=$(us BM_ComposeCompleteWindow)
copy=$(us BM_CopyWindowFrame)
selstart=$(us BM_SelStartOneMegabyte)
selstart_paint=$(us BM_SelStartOneMegabyteAndRepaint)
add_small=$(us "BM_AddItems/4095/manual_time")
add_half=$(us "BM_AddItems/16383/manual_time")
add_all=$(us "BM_AddItems/32767/manual_time")
add_rms=$(awk -F, '$1 == "\"BM_AddItems/manual_time_RMS\"" {printf "%.0f", $3 * 100}' "$results")
rm -f "$results"

verdict() { awk -v v="$1" -v limit="$2" 'BEGIN {print (v <= limit) ? "met" : "not met"}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
per_item() { awk -v a="$1" -v b="$2" -v n="$3" 'BEGIN {printf "%.0f", (b - a) / n * 1000}'; }
startup_ratio=$(ratio "$dms" "$fms")
rss_ratio=$(ratio "$dmb" "$fmb")
compose_ratio=$(ratio "$compose" "$copy")
per_wakeup() { awk -v c="$1" -v w="$2" 'BEGIN {printf "%.0f", (w > 0 ? c * 1e4 / w : 0)}'; }
tick_out=$(per_wakeup "$out_cpu" "$out_wakes")
tick_in=$(per_wakeup "$in_cpu" "$in_wakes")
tick_floor=$(per_wakeup "$floor_cpu" "$floor_wakes")
later_per_item=$(per_item "$add_half" "$add_all" 16384)
early_per_item=$(per_item "$add_small" "$add_half" 12288)

cat <<EOF
| measure | goal | twipkit | bare SDL window | ratio | |
|---|---|---|---|---|---|
| spawn to first painted window (median of $runs) | ≤ 1.15 × floor | $dms ms | $fms ms | $startup_ratio | $(verdict "$startup_ratio" 1.15) |
| peak RSS (median of $runs) | ≤ 1.25 × floor | $dmb MB | $fmb MB | $rss_ratio | $(verdict "$rss_ratio" 1.25) |
| idle CPU, pointer outside the window | ≤ 0.5% | $out_cpu% ($out_wakes wake-ups/s, ≈ $tick_out µs each) | $floor_cpu% (a process that only wakes $floor_wakes times a second, ≈ $tick_floor µs each) | | $(verdict "$out_cpu" 0.5) |
| idle CPU, pointer inside the window | ≤ 0.5% | $in_cpu% ($in_wakes wake-ups/s, ≈ $tick_in µs each) | | | $(verdict "$in_cpu" 0.5) |
| pointer move over the open combo's rows, event to window surface | ≤ 50 µs | $combo µs | | | $(verdict "$combo" 50) |
| DR bar drag move, event to window surface | ≤ 50 µs | $drag µs | | | $(verdict "$drag" 50) |
| composing the complete window | ≤ 5 × a plain copy | $compose µs (copy $copy µs) | | $compose_ratio | $(verdict "$compose_ratio" 5) |
| 32767 AddItem calls | linear | $add_all µs; $early_per_item ns per item from 4095 to 16383 items, $later_per_item ns from 16383 to 32767 (O(N) fit, RMS $add_rms%) | | | |
| SelStart in 1 MB of text | ≤ 1 ms | $selstart µs ($selstart_paint µs with the repaint) | | | $(verdict "$selstart_paint" 1000) |
EOF
