#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails on an include whose path climbs out of a folder ("../x.h", "a/../x.h") or starts
# from the including file's own (./x.h), and names each as file:line. Such a path finds
# headers through the including file's place in the source tree instead of the include
# folders its target is given, so it would get round the layering every target relies on.
# A header of the project is included by its path under twipkit/, as it is installed; only
# a header beside the including file goes without a folder.
#   scripts/check-includes.sh [TREE]   (the source tree by default)
set -euo pipefail
source "$(dirname "$0")/source-files.sh"
cd "${1:-$(dirname "$0")/..}"
pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*["<](\./|([^">]*/)?\.\.(/|[">]))'
hits=$(twipkit_source_files . | xargs -r -d '\n' grep -nHE "$pattern" || true)
unnamed='^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]+/'
strays=$(twipkit_source_files . | xargs -r -d '\n' grep -nHE "$unnamed" | grep -vE ':[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]*"twipkit/' || true)
[ -z "$hits" ] && [ -z "$strays" ] && exit 0
[ -z "$hits" ] || sed -E 's/^([^:]*:[0-9]+):[[:space:]]*/\1: relative include: /' <<<"$hits" >&2
[ -z "$strays" ] || sed -E 's/^([^:]*:[0-9]+):[[:space:]]*/\1: include outside twipkit\/: /' <<<"$strays" >&2
echo "twipkit: include headers by their path from the root of the tree, under twipkit/" >&2
exit 1
