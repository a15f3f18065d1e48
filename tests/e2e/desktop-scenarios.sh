#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The demonstration window on one of the desktops of desktop.sh (openbox, xwayland or
# wayland), checked on its pixels against the headless snapshots or its own earlier
# pictures: it paints; the combo's drop button turns red when hovered, a click opens it, a
# pick writes the item's number into Text3, the open panel stays open while the pointer
# rests on a row and closes about a second after the pointer left; a drag of the vertical
# thumb holds the pointer in the track until the release (under XWayland, where nothing can
# hold it, the program says so once and the pointer stays free); typing and the clipboard
# keys reach Text3; closing the window from its frame, SIGTERM and SIGINT during a drag end
# the program with status 0, and losing the display or the compositor during a drag with
# one line and status 3, the pointer free. Under openbox the framed window is also moved by
# its title bar, minimised and restored, outlives openbox restarting and being killed and
# started again, keeping its picture, its combo and its drag right each time, and closes
# with the window manager's Alt+F4. On Wayland the window draws its own title bar, and
# SDL_VIDEODRIVER=wayland with no compositor, or with one that offers no seat, gives one
# line and status 2. The screen with the combo open is kept as
# desktop-<setup>.png among the kept files (E2E_KEEP=dir).
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/desktop.sh"
setup=${1:?usage: desktop-scenarios.sh openbox|xwayland|wayland}
desktop_start "$setup"

# Window pixels, from the window's layout (twips / 15), as in combo.sh, typing.sh and
# scrollbars.sh. The drop button is hovered and clicked near its bottom right corner, so that on weston
# the pointer's box, painted out of each picture, leaves its arrow alone.
hover=(468 80)
button=465,75
button_area=15x18+458+66
open_area=156x159+316+64
below_strip=156x138+316+84
row1=360,90
resting_row=360,132
row10=360,214
text3=(450 41)
text3_area=148x11+320+36
whole=570x324+0+0
vtrack_x=536
vtrack_y=38
vtrack_h=237
# Under XWayland the pointer follows the compositor, and no barrier holds it.
[ "$setup" = xwayland ] && confines=false || confines=true
unheld_line="twipkit-demo: under XWayland the pointer cannot be held in a scroll bar's track *"

shot() { desktop_shot "$1"; }
same_in() {  # first second region
  [ "$(desktop_changed_pixels "$1" "$2" "$3")" -eq 0 ]
}
click_at() {  # x y
  desktop_move "$1" "$2"
  xdotool click 1
}
click_point() {  # x,y
  click_at "${1%,*}" "${1#*,}"
}
# Off the window, where weston's pointer shows in no picture of it.
park_pointer() { xdotool mousemove $desktop_corner; }

# What the program may have written to stderr: nothing, or under XWayland, once a drag was
# tried, the one line that says the pointer cannot be held.
expect_quiet() {  # name
  local err=$e2e_work/$1.err
  if [ "$setup" = xwayland ] && [ -s "$err" ]; then
    [ "$(grep -c . "$err")" -eq 1 ] && [[ $(cat "$err") == $unheld_line ]] ||
      fail "$1 wrote to stderr: $(head -c 600 "$err")"
    [ ! -s "$e2e_work/$1.out" ] || fail "$1 wrote to stdout"
    return 0
  fi
  e2e_expect_silent "$1"
}

start_demo() {  # name
  desktop_launch "$1" "$TWIPKIT_DEMO"
  demo=$e2e_app
  desktop_window_of "$demo"
  [ "$desktop_width x $desktop_height" = "570 x 324" ] ||
    fail "the window opened at $desktop_width x $desktop_height, expected 570 x 324"
  combo_history=()
}

check_paints() {  # when expected-picture
  park_pointer
  expected=$2
  painted() { same_in "$expected" now "$whole"; }
  e2e_shot_until now painted || fail "$1: the window does not look as the $2 picture"
}

# A Wayland window draws its own title bar (through SDL): dark, the width of the window,
# 24 pixels high.
check_title_bar() {
  import -window root "$e2e_work/screen.png"
  local dark
  dark=$(e2e_dark_pixels "$e2e_work/screen.png" "${desktop_width}x20+${desktop_x}+$((desktop_y - 22))")
  [ "$dark" -ge $((desktop_width * 10)) ] ||
    fail "the window's title bar is not drawn: $dark dark pixels of $((desktop_width * 20)) above the window"
}

# The combo opens on a click of its button, as the snapshot of the same clicks; a click on
# its first row writes 1 into Text3.
check_combo_opens() {  # when
  e2e_snapshot expected-open "${combo_history[@]}" "$button"
  e2e_snapshot expected-pick "${combo_history[@]}" "$button" "$row1"
  click_point "$button"
  opened() { same_in expected-open now "$open_area"; }
  e2e_shot_until now opened || fail "$1: the combo did not open as its snapshot shows"
  click_point "$row1"
  picked() { same_in expected-pick now "$text3_area"; }
  e2e_shot_until now picked || fail "$1: picking the first row did not write 1 into Text3"
  combo_history+=("$button" "$row1")
}

e2e_snapshot closed
e2e_snapshot open "$button"
e2e_snapshot picked1 "$button" "$row1"
e2e_snapshot reopened1 "$button" "$row1" "$button"
e2e_snapshot resting "$button" "$row1" "$button" "move:$resting_row"
e2e_snapshot picked10 "$button" "$row1" "$button" "$row10"
e2e_snapshot reopened "$button" "$row1" "$button" "$row10" "$button"
# The snapshots tell the numbers apart, so a pick that wrote the wrong one cannot pass.
! same_in picked1 picked10 "$text3_area" || fail "the snapshots of picks 1 and 10 show the same Text3"

check_combo() {
  [ "$(e2e_red_pixels "$e2e_work/now.png" "$button_area")" -eq 0 ] ||
    fail "the drop arrow is red before the pointer came near"
  desktop_move "${hover[@]}"
  hovered() { [ "$(e2e_red_pixels "$e2e_work/hover.png" "$button_area")" -ge 20 ]; }
  e2e_shot_until hover hovered || fail "over the closed button the drop arrow did not turn red"
  xdotool click 1
  opened() { same_in open now "$open_area"; }
  e2e_shot_until now opened || fail "the combo did not open as the snapshot of one click"
  click_point "$row1"
  text3_is() { same_in "$1" now "$text3_area"; }
  e2e_shot_until now text3_is picked1 || fail "picking Essai0 did not write 1 into Text3"

  # Resting on a row keeps the panel open, well beyond the second it waits once the pointer
  # has left. The pointer comes to the row once the panel has slid open: a row the pointer
  # crosses during the slide stays highlighted.
  click_point "$button"
  reopened1() { same_in reopened1 now "$open_area"; }
  e2e_shot_until now reopened1 || fail "the combo did not open again after the first pick"
  desktop_move "${resting_row%,*}" "${resting_row#*,}"
  resting() { same_in resting now "$open_area"; }
  e2e_shot_until now resting || fail "with the pointer on its fourth row the panel does not show as its snapshot"
  import -window root "$e2e_work/desktop-$setup.png"
  sleep 1.5
  shot now
  resting || fail "the panel closed or changed while the pointer rested on a row"
  click_point "$row10"
  e2e_shot_until now text3_is picked10 || fail "picking the tenth row did not write 10 into Text3"

  click_point "$button"
  reopened() { same_in reopened now "$open_area"; }
  e2e_shot_until now reopened || fail "the combo did not open again for the leaving test"
  local left elapsed_ms
  left=$(date +%s%N)
  desktop_move -60 -60
  closed_again() { same_in closed now "$below_strip"; }
  e2e_shot_until now closed_again || fail "the panel did not close after the pointer left"
  elapsed_ms=$((($(date +%s%N) - left) / 1000000))
  # Never before the second; how much later it shows depends on how fast weston's screen
  # can be photographed on a busy machine, so that is printed, not held to.
  [ "$elapsed_ms" -ge 900 ] || fail "the panel closed $elapsed_ms ms after the pointer left, before a second"
  combo_history=("$button" "$row1" "$button" "$row10")
  echo "combo: red when hovered, opened, picks wrote 1 and 10, open while resting, closed $elapsed_ms ms after leaving"
}

# Holds the vertical bar's decrement box until the thumb is back at the top of the track, as
# it is at the start: a drag leaves it where the pointer was last within reach of it.
thumb_to_top() {
  desktop_move 550 22
  xdotool mousedown 1
  at_top() { same_in closed now "29x32+$vtrack_x+$vtrack_y"; }
  e2e_shot_until now at_top || fail "the decrement box did not bring the thumb back to the top"
  xdotool mouseup 1
}

# Presses beside the vertical thumb and drags it with the button held: held in the track
# where the pointer can be held, free otherwise.
start_drag() {
  thumb_to_top
  desktop_move 550 138
  if $confines; then
    e2e_confined_thumb_drag_at "$desktop_x" "$desktop_y"
    return
  fi
  xdotool mousedown 1 mousemove_relative -- 0 3
  wait_for_line 1 "$unheld_line"
}

wait_for_line() {  # count pattern
  local tries
  for tries in $(seq 100); do
    [ "$(grep -c . "$e2e_work/$name.err")" -ge "$1" ] && break
    sleep 0.05
  done
  [[ $(tail -n1 "$e2e_work/$name.err") == $2 ]] ||
    fail "$name: stderr was: $(head -c 600 "$e2e_work/$name.err")"
}

check_drag() {  # when
  local x y move tries track_top=$((desktop_y + vtrack_y)) track_bottom=$((desktop_y + vtrack_y + vtrack_h))
  start_drag
  for move in "0 2000" "0 -4000" "500 0" "-1000 0" "0 1000"; do
    xdotool mousemove_relative -- $move
    read -r x y <<<"$(e2e_pointer)"
    if $confines; then
      [ "$x" -ge $((desktop_x + vtrack_x)) ] && [ "$x" -lt $((desktop_x + vtrack_x + 29)) ] &&
        [ "$y" -ge "$track_top" ] && [ "$y" -lt "$track_bottom" ] ||
        fail "$1: moving by $move during the drag took the pointer to $x $y, outside the track"
    elif [ "$move" = "0 2000" ]; then
      # Weston may not have taken in the move yet when it is first asked.
      for tries in $(seq 40); do
        [ "$y" -eq 1023 ] && break
        [ "$tries" -lt 40 ] || fail "$1: under XWayland the pointer was stopped at $x $y"
        sleep 0.05
        read -r x y <<<"$(e2e_pointer)"
      done
    fi
  done
  xdotool mouseup 1
  desktop_cursor_free || fail "$1: the pointer is still held at $(e2e_pointer) after the drag"
}

# Text3 is emptied first: a pick may have written into it.
check_typing() {
  click_at "${text3[@]}"
  park_pointer
  xdotool key --delay 30 ctrl+a BackSpace
  emptied() { same_in closed empty "$text3_area"; }
  e2e_shot_until empty emptied || fail "Ctrl+A and Backspace did not empty Text3"
  local dark_before
  dark_before=$(e2e_dark_pixels "$e2e_work/empty.png" "$text3_area")
  xdotool type --delay 30 'Typed 42'
  shot typed
  # Typed once its dark pixels appear and Text3 stops changing.
  typed_and_still() {
    local dark
    dark=$(e2e_dark_pixels "$e2e_work/typing.png" "$text3_area")
    if [ "$dark" -ge $((dark_before + 40)) ] && same_in typed typing "$text3_area"; then return 0; fi
    cp "$e2e_work/typing.png" "$e2e_work/typed.png"
    cp "$e2e_work/typing.mask" "$e2e_work/typed.mask" 2>/dev/null || true
    return 1
  }
  e2e_shot_until typing typed_and_still || fail "the typed text did not show in Text3"
  local keys expected
  for step in "ctrl+a ctrl+x:empty" "ctrl+v:typed" "ctrl+a BackSpace:empty"; do
    keys=${step%:*} expected=${step#*:}
    xdotool key --delay 30 $keys
    text3_as() { same_in "$expected" now "$text3_area"; }
    e2e_shot_until now text3_as || fail "after $keys Text3 does not look as the $expected picture"
  done
  echo "typing: typed, cut, pasted and deleted"
}

# The exit paths, each on a program of its own.
check_exits() {
  start_demo close
  name=close
  check_paints "the window to close" closed
  desktop_close
  e2e_wait_exit "$demo"
  [ "$e2e_status" -eq 0 ] || fail "closed from its frame: exit status $e2e_status, expected 0"
  expect_quiet close
  # On X another client may destroy the window: it ends as closed, XWayland's too, where
  # the program first waits to see whether XWayland is going away with the compositor.
  if [ "$setup" != wayland ]; then
    start_demo destroyed
    name=destroyed
    DISPLAY=${desktop_xwayland:-$DISPLAY} xdotool windowclose "$desktop_window"
    e2e_wait_exit "$demo"
    [ "$e2e_status" -eq 0 ] || fail "destroyed by another client: exit status $e2e_status, expected 0"
    expect_quiet destroyed
  fi
  for ending in SIGTERM SIGINT; do
    start_demo "$ending"
    name=$ending
    start_drag
    kill "-${ending#SIG}" "$demo"
    e2e_wait_exit "$demo"
    [ "$e2e_status" -eq 0 ] || fail "$ending during a drag: exit status $e2e_status, expected 0"
    expect_quiet "$ending"
    # Released first: weston shows no pointer while a button holds it to a window gone.
    xdotool mouseup 1
    desktop_cursor_free || fail "$ending: the pointer is held at $(e2e_pointer) after the program ended"
  done

  start_demo gone
  name=gone
  start_drag
  local killed_at ended_ms
  killed_at=$(date +%s%N)
  local program_display=$DISPLAY lost="the X display"
  [ "$setup" = xwayland ] && program_display=$desktop_xwayland
  [ "$setup" = wayland ] && program_display=$desktop_socket lost="the Wayland compositor"
  desktop_kill
  e2e_wait_exit "$demo"
  ended_ms=$((($(date +%s%N) - killed_at) / 1000000))
  [ "$e2e_status" -eq 3 ] || fail "display gone during a drag: exit status $e2e_status, expected 3"
  wait_for_line 1 "twipkit-demo: lost the connection to $lost \"$program_display\""
  [ "$(grep -c -v '^twipkit-demo: under XWayland' "$e2e_work/gone.err")" -eq 1 ] ||
    fail "display gone: more than one line on stderr: $(head -c 600 "$e2e_work/gone.err")"
  if [ "$setup" != openbox ]; then
    xdotool mouseup 1
    desktop_cursor_free || fail "with the compositor gone the Xvfb pointer is held at $(e2e_pointer)"
  fi
  local destroyed=", destroyed by another client 0"
  [ "$setup" = wayland ] && destroyed=""
  echo "exits: closed from the frame 0$destroyed, SIGTERM 0, SIGINT 0, $lost lost 3 with one line (seen ended within $ended_ms ms)"
}

# SDL_VIDEODRIVER=wayland with no compositor to reach, or with one that offers no seat
# (weston's headless backend): one line naming it and status 2, as without a display.
check_no_wayland() {
  XDG_RUNTIME_DIR=$desktop_runtime weston --backend=headless-backend.so --socket=seatless \
    --no-config --idle-time=0 --log="$e2e_work/seatless.log" >"$e2e_work/seatless.out" 2>&1 &
  e2e_pids+=($!)
  local tries
  for tries in $(seq 200); do
    [ -S "$desktop_runtime/seatless" ] && break
    [ "$tries" -lt 200 ] || fail "weston's headless backend did not start: $(tail -n 5 "$e2e_work/seatless.log")"
    sleep 0.05
  done
  local entry title socket reason status started
  for entry in "no compositor|nowhere|cannot reach the Wayland compositor \"nowhere\"" \
    "no seat|seatless|the Wayland compositor \"seatless\" offers no seat (no pointer, no keyboard)"; do
    IFS='|' read -r title socket reason <<<"$entry"
    status=0
    started=$(date +%s%N)
    env -u DISPLAY XDG_RUNTIME_DIR="$desktop_runtime" WAYLAND_DISPLAY="$socket" SDL_VIDEODRIVER=wayland \
      "$TWIPKIT_DEMO" >"$e2e_work/out" 2>"$e2e_work/err" </dev/null || status=$?
    [ "$status" -eq 2 ] || fail "$title: exit status $status, expected 2"
    [ ! -s "$e2e_work/out" ] || fail "$title: wrote to stdout"
    [[ $(cat "$e2e_work/err") == "twipkit-demo: $reason; to run it on a virtual display: "* ]] &&
      [ "$(grep -c . "$e2e_work/err")" -eq 1 ] || fail "$title: stderr was: $(cat "$e2e_work/err")"
    echo "$title: one line and status 2 ($((($(date +%s%N) - started) / 1000000)) ms)"
  done
}

# Openbox's part: the window in its frame through what a window manager does to it.
frame_extents() { xprop -id "$desktop_window" _NET_FRAME_EXTENTS | sed -n 's/.* = //p'; }
wm_state() { xprop -id "$desktop_window" WM_STATE | sed -n 's/.*window state: //p'; }
map_state() { xwininfo -id "$desktop_window" | sed -n 's/.*Map State: //p'; }

# Waits until the window is framed and shown, and reads where its client area is now.
wait_framed() {  # when
  local tries
  for tries in $(seq 100); do
    [ -n "$(frame_extents)" ] && [ "$(wm_state)" = Normal ] && [ "$(map_state)" = IsViewable ] && break
    [ "$tries" -lt 100 ] || fail "$1: the window is not framed and shown"
    sleep 0.05
  done
  read -r desktop_x desktop_y <<<"$(e2e_client_origin "$desktop_window")"
}

# Runs a command after which openbox lets go of the window and takes it again, and waits
# until it has: the frame extents, watched from before, went to nothing and came back.
through_openbox() {  # when command...
  local when=$1 tries
  shift
  xprop -spy -id "$desktop_window" _NET_FRAME_EXTENTS >"$e2e_work/extents.txt" 2>&1 &
  local spy=$!
  e2e_pids+=("$spy")
  for tries in $(seq 100); do
    [ -s "$e2e_work/extents.txt" ] && break
    sleep 0.05
  done
  "$@"
  for tries in $(seq 200); do
    grep -q '= 0, 0, 0, 0' "$e2e_work/extents.txt" && ! tail -n1 "$e2e_work/extents.txt" | grep -q '= 0, 0, 0, 0' &&
      break
    [ "$tries" -lt 200 ] || fail "$when: openbox did not let go of the window and take it again: $(cat "$e2e_work/extents.txt")"
    sleep 0.05
  done
  kill "$spy"
  wait_framed "$when"
}

restart_openbox() { XDG_CONFIG_HOME=$e2e_work/config openbox --restart; }
replace_openbox() {
  kill -TERM "$e2e_openbox"
  e2e_wait_exit "$e2e_openbox"
  e2e_running "$demo" || fail "the program ended with openbox"
  # The new openbox names itself anew there once it manages windows.
  xprop -root -remove _NET_SUPPORTING_WM_CHECK
  e2e_start_openbox
}

# The window keeps its picture (from before), and its combo and its drag work where it is.
check_in_place() {  # when
  check_paints "$1" "$2"
  check_combo_opens "$1"
  check_drag "$1"
}

check_openbox() {
  local extents left right top bottom
  extents=$(frame_extents)
  read -r left right top bottom <<<"${extents//,/ }"
  [ "${top:-0}" -gt 0 ] || fail "the window has no title bar: frame extents '$extents'"

  park_pointer
  shot before-move
  local old_x=$desktop_x old_y=$desktop_y
  desktop_move 200 $((-top / 2))
  # As a hand drags: openbox begins the move once it has seen the press, and ends it at the
  # release where it last saw the pointer.
  xdotool mousedown 1 sleep 0.1 mousemove_relative -- 40 30 sleep 0.1 mousemove_relative -- 110 70 \
    sleep 0.1 mouseup 1
  for tries in $(seq 100); do
    read -r desktop_x desktop_y <<<"$(e2e_client_origin "$desktop_window")"
    [ "$desktop_x $desktop_y" = "$((old_x + 150)) $((old_y + 100))" ] && break
    [ "$tries" -lt 100 ] || fail "dragged by its title bar, the window went from $old_x $old_y to $desktop_x $desktop_y"
    sleep 0.05
  done
  check_in_place "moved" before-move

  park_pointer
  shot before-minimise
  xdotool windowminimize "$desktop_window"
  for tries in $(seq 100); do
    [ "$(wm_state)" = Iconic ] && [ "$(map_state)" = IsUnMapped ] && break
    [ "$tries" -lt 100 ] || fail "the window was not minimised: $(wm_state), $(map_state)"
    sleep 0.05
  done
  xdotool windowactivate "$desktop_window"
  wait_framed "restored"
  check_paints "restored" before-minimise

  park_pointer
  shot before-restart
  through_openbox "openbox restarted" restart_openbox
  check_in_place "after openbox restarted" before-restart

  park_pointer
  shot before-new-manager
  through_openbox "a new openbox" replace_openbox
  check_in_place "under a new openbox" before-new-manager

  check_typing
  xdotool windowactivate --sync "$desktop_window" key alt+F4
  e2e_wait_exit "$demo"
  [ "$e2e_status" -eq 0 ] || fail "closed with Alt+F4: exit status $e2e_status, expected 0"
  e2e_expect_silent demo
  echo "openbox: framed, moved, minimised and restored, through a restart and a new openbox, closed with Alt+F4"
}

start_demo demo
name=demo
check_paints "at its start" closed
[ "$setup" = wayland ] && check_title_bar
check_combo
check_drag "a drag"
check_drag "a second drag"
if [ "$setup" = openbox ]; then
  check_openbox
else
  check_typing
  desktop_close
  e2e_wait_exit "$demo"
  [ "$e2e_status" -eq 0 ] || fail "closed from its frame: exit status $e2e_status, expected 0"
  expect_quiet demo
fi
check_exits
[ "$setup" = wayland ] && check_no_wayland
echo "$setup: every scenario passed"
