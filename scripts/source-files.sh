# SPDX-License-Identifier: MIT
# Shared by the checks: lists the C++ sources and headers under a tree, one path a line
# relative to it, leaving out the build trees and git's own folder.
twipkit_source_files() {
  (cd "$1" && find . \( -path ./build -o -path ./.git \) -prune -o -type f \
    \( -name '*.cpp' -o -name '*.cc' -o -name '*.c' -o -name '*.h' -o -name '*.hpp' \) -print |
    sed 's|^\./||' | LC_ALL=C sort)
}
