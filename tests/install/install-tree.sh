#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The install holds what a program built against twipkit needs and nothing else: no header
# staged as private in the build tree is installed, none that only its own target's
# sources include, and every installed header builds on its own with only the install and
# SDL's headers on the include path.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

prefix=$work/prefix
cmake --install "$TWIPKIT_BUILD_DIR" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  fail "install failed: $(tail -5 "$work/install.log")"
installed=$prefix/include
[ -d "$installed/twipkit" ] || fail "no headers installed under $installed/twipkit"

# The stages hold each target's headers under twipkit/ and their path in the source tree, as
# they are installed.
leaked=()
for stage in "$TWIPKIT_BUILD_DIR"/include-private/*; do
  [ -d "$stage" ] || continue
  while IFS= read -r header; do
    [ -e "$installed/$header" ] && leaked+=("$header")
  done < <(cd "$stage" && find . -name '*.h' | sed 's|^\./||')
done
[ ${#leaked[@]} -eq 0 ] ||
  fail "headers that are not the library's interface were installed: ${leaked[*]}"

# A header that only its own target's sources include (tests aside) is that target's
# private one. It counts as used when a file of another folder includes it, or an installed
# header of its own.
(cd "$installed" && find twipkit -name '*.h' | LC_ALL=C sort) >"$work/headers"
[ -s "$work/headers" ] || fail "no headers installed"
declare -A used=()
while IFS=: read -r file header; do
  case $file in tests/*) continue ;; esac
  if [ "twipkit/$(dirname "$file")" != "$(dirname "$header")" ] ||
    [ -e "$installed/twipkit/$file" ]; then
    used[$header]=1
  fi
done < <(cd "$TWIPKIT_SOURCE_DIR" && source scripts/source-files.sh &&
  twipkit_source_files . | xargs -d '\n' grep -HoE '^#include "[^"]+"' |
  sed -E 's/:#include "(.*)"$/:\1/')
unused=()
while IFS= read -r header; do
  [ -n "${used[$header]:-}" ] || unused+=("$header")
done <"$work/headers"
[ ${#unused[@]} -eq 0 ] ||
  fail "installed, though only their own target's sources include them: ${unused[*]}"

# shellcheck disable=SC2207
flags=(-std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Werror "-I$installed"
  $(pkg-config --cflags sdl2))
export TWIPKIT_CXX=${TWIPKIT_CXX:-c++}
# shellcheck disable=SC2016
broken=$(xargs -d '\n' -P 4 -I{} bash -c \
  'printf "#include \"%s\"\n" "$1" | "$TWIPKIT_CXX" "${@:2}" -x c++ - 2>/dev/null || echo "$1"' \
  _ {} "${flags[@]}" <"$work/headers")
[ -z "$broken" ] ||
  fail "installed headers that do not build on their own: $(tr '\n' ' ' <<<"$broken")"
echo "install tree: $(wc -l <"$work/headers") headers, each one needed and building on its own"
