#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when a source file of the tree does not say its licence in its first two lines
# (the second after a #! line), and names each such file.
#   scripts/check-licence.sh [TREE]   (the source tree by default)
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
missing=$(git ls-files -- '*.cpp' '*.h' '*.sh' '*.py' '*.cmake' 'CMakeLists.txt' '*/CMakeLists.txt' \
  run test .ci/run | while IFS= read -r file; do
  head -n 2 "$file" | grep -q 'SPDX-License-Identifier: MIT' || echo "$file"
done)
[ -z "$missing" ] && exit 0
sed 's/$/: no SPDX-License-Identifier line at the top/' <<<"$missing" >&2
echo "twipkit: every source file starts with its licence, as LICENSE gives it" >&2
exit 1
