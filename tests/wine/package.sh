#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows zip (cpack -G ZIP) holds the programs, the DLLs they load, the font, the
# headers, the libraries and the CMake package; the README's consumer example, cross-built
# against the unpacked zip alone with no warnings, runs under Wine with the zip's DLLs: a
# press on its bar's track prints the value, and Alt+F4 ends it with status 0.
source "$(dirname "$0")/wine-e2e.sh"

(cd "$e2e_work" && cpack -G ZIP --config "$TWIPKIT_BUILD_DIR/CPackConfig.cmake" >cpack.log 2>&1) ||
  fail "cpack failed: $(tail -5 "$e2e_work/cpack.log")"
zip=$(ls "$e2e_work"/twipkit-*-windows-x86_64.zip)
unzip -q "$zip" -d "$e2e_work/unpacked"
package=$(ls -d "$e2e_work"/unpacked/twipkit-*)
for file in bin/twipkit-demo.exe bin/twipkit-gallery.exe bin/twipkit-snapshot.exe bin/SDL2.dll \
  bin/SDL2_image.dll bin/libfreetype.dll bin/DejaVuSans.ttf \
  include/twipkit/controls/scrollbars/dr/ControlVScrollBarDR.h include/SDL2/SDL.h \
  lib/libtwipkit_sdl.a lib/libSDL2.dll.a lib/cmake/twipkit/twipkitConfig.cmake; do
  [ -f "$package/$file" ] || fail "the zip holds no $file"
done

source "$TWIPKIT_SOURCE_DIR/tests/e2e/consumer-common.sh"
readme_block cmake find_package >"$app/CMakeLists.txt"
readme_block cpp >"$app/main.cpp"
[ -s "$app/CMakeLists.txt" ] && [ -s "$app/main.cpp" ] || fail "no example found in $readme"
# Only the zip's own pkg-config files: none of the build's libraries are seen.
cmake -S "$app" -B "$app/build" -DCMAKE_TOOLCHAIN_FILE="$TWIPKIT_SOURCE_DIR/cmake/mingw-w64.cmake" \
  -DTWIPKIT_WINDOWS_DEPS="$e2e_work/none" -DCMAKE_PREFIX_PATH="$package" \
  -DCMAKE_CXX_FLAGS="-Wall -Wextra -Wpedantic -Werror" >"$e2e_work/configure.log" 2>&1 ||
  fail "configure failed: $(tail -20 "$e2e_work/configure.log")"
cmake --build "$app/build" >"$e2e_work/build.log" 2>&1 ||
  fail "build failed: $(grep -m5 -E 'error|warning' "$e2e_work/build.log")"
# A program ships the font beside itself, as the package's programs do.
cp "$package/bin/DejaVuSans.ttf" "$app/build/"

e2e_start_display
e2e_launch example "$TWIPKIT_WINE_RUN" "$package/bin" "$app/build/bar_demo.exe"
window=$(wine_window_named "$e2e_app" '^bar demo$')
eval "$(xdotool getwindowgeometry --shell "$window")"
# The middle of the bar's track, 40 px into the window's 29 px wide bar at x 40.
xdotool mousemove --sync $((X + 54)) $((Y + 150)) click 1
value=$(e2e_report_line example 1 value)
# Windows ends a line of text with CR LF.
value=${value%$'\r'}
[ "$value" -gt 0 ] || fail "a press in the middle of the track printed value $value"

xdotool key --window "$window" alt+F4
e2e_wait_exit "$e2e_app"
[ "$e2e_status" -eq 0 ] || fail "exit status $e2e_status after closing, expected 0"
echo "Windows zip: the consumer example built against it, printed value $value under Wine, closed with status 0"
