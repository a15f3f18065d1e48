#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package: it holds the libraries, headers, CMake package, pkg-config files and
# programs; lintian finds no error in it; its shared libraries export only what the
# installed headers declare. Unpacked into a scratch root, its programs answer --version
# with the package's version, and the README's pkg-config command for a shared install
# builds the example program, which runs on the unpacked libraries.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/consumer-common.sh"

debs=("$TWIPKIT_PACKAGE_BUILD_DIR"/twipkit_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "not one package in $TWIPKIT_PACKAGE_BUILD_DIR: ${debs[*]}"
deb=${debs[0]}

contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
holds() {  # pattern
  local line
  while IFS= read -r line; do
    # shellcheck disable=SC2053
    [[ $line == $1 ]] && return 0
  done <<<"$contents"
  return 1
}
for path in ./usr/bin/twipkit-demo ./usr/bin/twipkit-gallery ./usr/include/twipkit/Version.h \
  ./usr/include/twipkit/controls/combo/ControlCombo.h "./usr/lib/*/libtwipkit_sdl.so.0.*" \
  "./usr/lib/*/cmake/twipkit/twipkitConfig.cmake" "./usr/lib/*/pkgconfig/twipkit.pc" \
  ./usr/share/doc/twipkit/copyright; do
  holds "$path" || fail "the package holds no $path"
done

lintian --fail-on error "$deb" >"$e2e_work/lintian.log" 2>&1 ||
  fail "lintian: $(grep -E '^E:' "$e2e_work/lintian.log" || tail -5 "$e2e_work/lintian.log")"
echo "lintian: no error, $(grep -c '^W:' "$e2e_work/lintian.log" || true) warnings"

root=$e2e_work/root
dpkg -x "$deb" "$root"
libdir=$(dirname "$(find "$root" -name 'libtwipkit_sdl.so')")

# What each library exports is named in an installed header: the first name after twipkit::
# of every exported symbol (a class, a free function or a namespace of them).
exported=$(for library in "$libdir"/libtwipkit_*.so; do nm -DC --defined-only "$library"; done |
  sed -E 's/^[0-9a-f]+ . //; s/^(typeinfo name for|typeinfo for|vtable for|VTT for|guard variable for|non-virtual thunk to) //' |
  grep -oE '^twipkit::[A-Za-z_0-9]+' | sort -u | sed 's/^twipkit:://')
[ -n "$exported" ] || fail "the shared libraries export nothing of twipkit"
undeclared=()
for name in $exported; do
  grep -rqw -- "$name" "$root/usr/include/twipkit" || undeclared+=("$name")
done
[ ${#undeclared[@]} -eq 0 ] ||
  fail "exported, though no installed header declares them: ${undeclared[*]}"

version=$(dpkg-deb -f "$deb" Version)
said=$("$root/usr/bin/twipkit-demo" --version)
[ "$said" = "twipkit-demo $version" ] || fail "twipkit-demo --version said '$said', not its version $version"

consumer_sources
command=$(readme_command "$(readme_block sh pkg-config)" "against a shared install")
[ -n "$command" ] || fail "no pkg-config command for a shared install found in $readme"
export PKG_CONFIG_PATH=$libdir/pkgconfig
(cd "$app" && eval "$command $consumer_flags own_warning.cpp") >"$e2e_work/build.log" 2>&1 ||
  fail "build failed: $(grep -m5 -E 'error|warning' "$e2e_work/build.log")"
consumer_expect_own_warning "$e2e_work/build.log"
export LD_LIBRARY_PATH=$libdir
consumer_expect_libraries_from "$app/bar_demo" "$libdir"

consumer_run "$app/bar_demo"
echo "Debian package: $(wc -l <<<"$exported") exported names, each in a header; the example built on it printed value $consumer_value"
