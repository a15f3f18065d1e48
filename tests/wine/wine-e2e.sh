# SPDX-License-Identifier: MIT
# Shared by the cases under Wine: the Linux cases' helpers (tests/e2e/e2e.sh), and finding a
# window of a program that runs under Wine. Sourced by each case.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/e2e.sh"

# The first visible window whose name matches the pattern: Wine's windows carry their
# caption, not the process's id.
wine_window_named() { e2e_window_found "$1" "named $2" --name "$2"; }
