#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Under a window manager each program's title reads as written, whatever the locale:
# _NET_WM_NAME is its UTF-8 text, WM_NAME the same as ICCCM text (COMPOUND_TEXT for the
# dash beyond Latin-1), and the name openbox shows in the title bar is the title itself. A
# screenshot of the screen, title bar and all, is left as title-<program>.png among the
# kept files (E2E_KEEP=dir) for a look.
source "$(dirname "$0")/e2e.sh"
e2e_start_display
e2e_start_openbox

dash=$'\xE2\x80\x94'
# xprop prints the text of each property in the locale it runs in.
property() {  # window name
  LC_ALL=C.UTF-8 xprop -id "$1" "$2"
}

for program in demo gallery; do
  case $program in
    demo) binary=$TWIPKIT_DEMO title="twipkit demonstration $dash by the twipkit authors" ;;
    gallery) binary=$TWIPKIT_GALLERY title="twipkit gallery $dash by the twipkit authors" ;;
  esac
  e2e_launch "$program" "$binary"
  window=$(e2e_window_of "$e2e_app")
  for expected in "_NET_WM_NAME(UTF8_STRING) = \"$title\"" "WM_NAME(COMPOUND_TEXT) = \"$title\"" \
    "_NET_WM_VISIBLE_NAME(UTF8_STRING) = \"$title\""; do
    actual=$(property "$window" "${expected%%(*}")
    [ "$actual" = "$expected" ] || fail "$program: $actual, expected $expected"
  done
  import -window root "$e2e_work/title-$program.png"
  "$X11_CLOSE_WINDOW" "$window"
  e2e_wait_exit "$e2e_app"
  [ "$e2e_status" -eq 0 ] || fail "$program: exit status $e2e_status after closing, expected 0"
  e2e_expect_silent "$program"
  echo "$program: '$title' in _NET_WM_NAME, WM_NAME and openbox's visible name"
done
