#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures the demonstration window against the bare SDL2 window and prints the table of
# performance goals, from a fresh clone (it builds what it needs):
#   scripts/perf-table.sh [ROUNDS]   (3 or more, 9 by default; IDLE_SECONDS=S for each idle
#                                     sample, 5 by default; JOBS=N limits the build's jobs)
# Start-up, peak RSS and idle come from tools/twipkit-measure, run on twipkit-demo and on
# twipkit-floor-window (the bare window, a C++ program with the C++ runtime linked as usual)
# in interleaved rounds, each on an X server of its own: medians of ROUNDS, the spread in
# brackets. The per-interaction figures are the benchmarks of bench/, medians of ROUNDS
# repetitions. Machines are noisy: compare the ratios of one run of this script, not
# figures of different runs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
twipkit_install_packages
rounds=${1:-9}
idle_seconds=${IDLE_SECONDS:-5}
[[ $rounds =~ ^([3-9]|[1-9][0-9]+)$ ]] || { echo "usage: scripts/perf-table.sh [ROUNDS from 3]" >&2; exit 2; }

# Each benchmark program with the benchmarks of it the table shows.
declare -A benches=(
  [DemoWindowBench]='MoveToPresent|ComposeCompleteWindow|CopyWindowFrame'
  [CTLBench]=DistinctLabels
  [TextBoxBench]='TypeAtEnd|AppendOneMegabyte'
  [ControlTextBoxBench]=.
)
cmake --preset default >/dev/null
cmake --build --preset default -j "${JOBS:-$(nproc)}" --target twipkit-measure \
  twipkit-floor-window twipkit-demo "${!benches[@]}" >/dev/null
measure=build/default/tools/twipkit-measure
programs=(build/default/tools/twipkit-floor-window build/default/app/twipkit-demo)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One measurement, tried again when it failed (a server slow to start on a busy machine).
measure_once() {  # program -> its line of figures
  local line
  for _ in 1 2 3; do
    line=$("$measure" --idle-seconds "$idle_seconds" "$1" 2>&1) && { echo "$line"; return 0; }
  done
  echo "perf-table: twipkit-measure $1 failed: $line" >&2
  exit 1
}
echo "perf-table: $rounds rounds of start-up, memory and idle (${idle_seconds} s outside," \
  "${idle_seconds} s inside), the two windows by turns..." >&2
for round in $(seq "$rounds"); do
  # Each round starts with the other program, so a drift of the machine meets both alike.
  order=(0 1)
  ((round % 2 == 0)) && order=(1 0)
  for i in "${order[@]}"; do
    measure_once "${programs[$i]}" >>"$work/$(basename "${programs[$i]}")"
  done
done

# Median (and "min–max") of one figure over the rounds of one program.
figures() { grep -oE "(^| )$2=[0-9.]+" "$work/$1" | cut -d= -f2 | sort -g; }
median() { figures "$@" | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
spread() { figures "$@" | awk 'NR == 1 {lo = $1} {hi = $1} END {print lo "–" hi}'; }
demo() { median twipkit-demo "$1"; }
floor() { median twipkit-floor-window "$1"; }

echo "perf-table: benchmarks, $rounds repetitions each..." >&2
for bench in "${!benches[@]}"; do
  "build/default/bench/$bench" --benchmark_filter="${benches[$bench]}" --benchmark_format=csv \
    --benchmark_repetitions="$rounds" --benchmark_report_aggregates_only=true 2>/dev/null | grep '^"' >>"$work/benches" ||
    { echo "perf-table: $bench failed" >&2; exit 1; }
done
# The median time of a benchmark in microseconds (real time, or the manually timed part).
us() {
  awk -F, -v name="\"$1_median\"" '$1 == name {
    f = $5 == "ns" ? 0.001 : $5 == "ms" ? 1000 : $5 == "s" ? 1e6 : 1
    printf "%.1f", $3 * f; found = 1; exit }
    END { if (!found) exit 1 }' "$work/benches" || { echo "perf-table: no figure for $1" >&2; exit 1; }
}

at_most() { awk -v v="$1" -v limit="$2" 'BEGIN {print (v <= limit) ? "met" : "not met"}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
idle_cell() {  # cpu wakes -> the share of a core, the wake-ups and the CPU each takes
  awk -v cpu="$1" -v wakes="$2" 'BEGIN {
    printf "%.2f%% (%.0f wake-ups/s", cpu, wakes
    if (wakes > 0) printf ", ≈ %.0f µs each", cpu * 1e4 / wakes
    printf ")" }'
}
idle_verdict() {
  awk -v cpu="$1" -v wakes="$2" 'BEGIN {print (cpu <= 0.05 && wakes <= 2) ? "met" : "not met"}'
}

paint_ratio=$(ratio "$(demo first_paint_ms)" "$(floor first_paint_ms)")
rss_ratio=$(ratio "$(demo peak_rss_mb)" "$(floor peak_rss_mb)")
idle_row() {  # where -> one row of the table
  local cpu wakes
  cpu=$(demo "$1_cpu_percent") wakes=$(demo "$1_wakeups_per_s")
  echo "| idle, pointer $2, combo closed (median of $rounds) | ≤ 0.05% of a core, ≤ 2 wake-ups/s" \
    "| $(idle_cell "$cpu" "$wakes") | $(idle_cell "$(floor "$1_cpu_percent")" "$(floor "$1_wakeups_per_s")")" \
    "| | $(idle_verdict "$cpu" "$wakes") |"
}
move_row() {  # title benchmark -> the rows of its hot and after-a-sleep figures
  local hot slept
  hot=$(us "$2/hot/iterations:400/manual_time")
  slept=$(us "$2/after_sleep/iterations:400/manual_time")
  echo "| $1, event to window surface, hot | ≤ 20 µs | $hot µs | | | $(at_most "$hot" 20) |"
  echo "| $1, event to window surface, after a sleep | ≤ 40 µs | $slept µs | | | $(at_most "$slept" 40) |"
}
compose=$(us BM_ComposeCompleteWindow) copy=$(us BM_CopyWindowFrame)
compose_ratio=$(ratio "$compose" "$copy")

# Linear with no step: no stretch between two counts of labels costs more per label than
# twice the longest stretch, 1000 to 10 000, where the fixed costs weigh least.
ctl_counts=(10 100 500 600 1000 10000)
ctl_times=() ctl_costs=()
for n in "${ctl_counts[@]}"; do ctl_times+=("$(us "BM_CtlComposeDistinctLabels/$n")"); done
for ((i = 1; i < ${#ctl_counts[@]}; ++i)); do
  ctl_costs+=("$(awk -v a="${ctl_times[i - 1]}" -v b="${ctl_times[i]}" -v m="${ctl_counts[i - 1]}" \
    -v n="${ctl_counts[i]}" 'BEGIN {printf "%.0f", (b - a) / (n - m) * 1000}')")
done
ctl_cell=""
for ((i = 0; i < ${#ctl_counts[@]}; ++i)); do ctl_cell+="${ctl_counts[i]}: ${ctl_times[i]} µs, "; done
ctl_cell+="per label $(printf '%s, ' "${ctl_costs[@]}" | sed 's/, $//') ns between them"
ctl_verdict=$(printf '%s\n' "${ctl_costs[@]}" | awk -v longest="${ctl_costs[-1]}" \
  '$1 > 2 * longest {step = 1} END {print step ? "not met" : "met"}')

append=$(us BM_AppendOneMegabyte/iterations:200)
typed=$(us BM_TypeAtEndOfOneMegabyte/iterations:200)
ms() { awk -v v="$1" 'BEGIN {printf "%.3f", v / 1000}'; }
append_ms=$(ms "$append")
resize() { ms "$(us "BM_ControlTextBoxResizeNumber/$1/iterations:$2/manual_time")"; }
resize10=$(resize 10 20) resize100=$(resize 100 5) resize1000=$(resize 1000 1)
resize_ratio=$(ratio "$resize1000" "$resize10")

cat <<EOF
| measure | goal | twipkit | bare SDL2 window | ratio | |
|---|---|---|---|---|---|
| first paint of Form1, spawn to painted window (median of $rounds) | ≤ 1.10 × floor | $(demo first_paint_ms) ms ($(spread twipkit-demo first_paint_ms)) | $(floor first_paint_ms) ms ($(spread twipkit-floor-window first_paint_ms)) | $paint_ratio | $(at_most "$paint_ratio" 1.10) |
| peak RSS of Form1 (median of $rounds) | ≤ 1.20 × floor | $(demo peak_rss_mb) MB ($(spread twipkit-demo peak_rss_mb)) | $(floor peak_rss_mb) MB ($(spread twipkit-floor-window peak_rss_mb)) | $rss_ratio | $(at_most "$rss_ratio" 1.20) |
$(idle_row outside "outside the window")
$(idle_row inside "still inside the window")
$(move_row "DR thumb drag move" BM_DrDragMoveToPresent)
$(move_row "combo row hover move" BM_ComboRowMoveToPresent)
| full compose of the window | ≤ 4 × a copy of the frame | $compose µs (copy $copy µs) | | $compose_ratio | $(at_most "$compose_ratio" 4) |
| \`CTL\` compose, 10 to 10 000 distinct one-line labels | linear, no step | $ctl_cell | | | $ctl_verdict |
| append one character to 1 MB of text | ≤ 0.2 ms | $append_ms ms (typed at the end: $typed µs) | | | $(at_most "$append_ms" 0.2) |
| \`ControlTextBox\` Resize number 1000 | ≤ 2 × Resize number 10 | $resize1000 ms (number 10: $resize10 ms, number 100: $resize100 ms) | | $resize_ratio | $(at_most "$resize_ratio" 2) |
EOF
