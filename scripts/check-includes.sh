#!/usr/bin/env bash
# Fails on an include whose path climbs out of a folder ("../x.h", "a/../x.h") or starts
# from the including file's own (./x.h), and names each as file:line. Such a path finds
# headers through the including file's place in the source tree instead of the include
# folders its target is given, so it would get round the layering every target relies on.
#   scripts/check-includes.sh [TREE]   (the source tree by default)
set -euo pipefail
source "$(dirname "$0")/source-files.sh"
cd "${1:-$(dirname "$0")/..}"
pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*["<](\./|([^">]*/)?\.\.(/|[">]))'
hits=$(twipkit_source_files . | xargs -r -d '\n' grep -nHE "$pattern" || true)
[ -z "$hits" ] && exit 0
sed -E 's/^([^:]*:[0-9]+):[[:space:]]*/\1: relative include: /' <<<"$hits" >&2
echo "twipkit: include headers by their path from the root of the tree" >&2
exit 1
