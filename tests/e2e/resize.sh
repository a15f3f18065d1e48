#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Without a window manager another client may make the window any size (xdotool
# windowsize): made larger, the window shows its picture as ever and its background colour
# beyond it; made smaller, the part that is left; made larger again, all of it repainted.
source "$(dirname "$0")/e2e.sh"
e2e_start_display

"$TWIPKIT_SNAPSHOT" "$e2e_work/snapshot.png" 2>"$e2e_work/snapshot.err" ||
  fail "twipkit-snapshot could not draw the demonstration window"
# The window's top-left pixel shows its background.
background=$(convert "$e2e_work/snapshot.png" -format '%[pixel:p{0,0}]' info:)

e2e_launch demo "$TWIPKIT_DEMO"
window=$(e2e_window_of "$e2e_app")

shot() {  # name
  import -window "$window" "$e2e_work/$1.png"
}

# Counts the pixels of a region of a screenshot that are not the background colour.
off_background() {  # name geometry
  convert "$e2e_work/$1.png" -crop "$2" +repage "$e2e_work/region.png"
  convert "$e2e_work/region.png" -fill "$background" -colorize 100 "$e2e_work/solid.png"
  compare -metric AE "$e2e_work/region.png" "$e2e_work/solid.png" null: 2>&1 || true
}

# Whether a screenshot of the window at width x height shows the snapshot where the two
# overlap and the background right of and below the 570 x 324 picture.
shows_picture_and_background() {  # name width height
  local name=$1 width=$2 height=$3
  local shown_width=$((width < 570 ? width : 570)) shown_height=$((height < 324 ? height : 324))
  [ "$(e2e_changed_pixels "$e2e_work/$name.png" "$e2e_work/snapshot.png" \
    "${shown_width}x${shown_height}+0+0")" -eq 0 ] || return 1
  if [ "$width" -gt 570 ]; then
    [ "$(off_background "$name" "$((width - 570))x$height+570+0")" -eq 0 ] || return 1
  fi
  if [ "$height" -gt 324 ]; then
    [ "$(off_background "$name" "${shown_width}x$((height - 324))+0+324")" -eq 0 ] || return 1
  fi
}

sizes=("700 420" "300 200" "800 500" "570 400")
for size in "${sizes[@]}"; do
  read -r width height <<<"$size"
  xdotool windowsize "$window" "$width" "$height"
  name=size-${width}x$height
  e2e_shot_until "$name" shows_picture_and_background "$name" "$width" "$height" ||
    fail "at $width x $height the window does not show its picture and its background beyond it"
done

"$X11_CLOSE_WINDOW" "$window"
e2e_wait_exit "$e2e_app"
[ "$e2e_status" -eq 0 ] || fail "exit status $e2e_status after closing, expected 0"
e2e_expect_silent demo
echo "resize: ${sizes[*]} each showed the picture and the background ($background) beyond it"
