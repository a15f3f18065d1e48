# SPDX-License-Identifier: MIT
# Shared by the cases under Wine: the Linux cases' helpers (tests/e2e/e2e.sh), and finding a
# window of a program that runs under Wine. Sourced by each case.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/e2e.sh"

# Prints the id of the first visible window whose name matches the pattern, waiting up to
# 20 s for it while the process runs: Wine's windows carry their caption, not the
# process's id.
wine_window_named() {  # pid pattern
  local tries id
  for tries in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "$2" 2>/dev/null | head -n1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    e2e_running "$1" || fail "process $1 ended before showing a window"
    sleep 0.1
  done
  fail "no visible window named $2"
}
