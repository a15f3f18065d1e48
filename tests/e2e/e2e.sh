# SPDX-License-Identifier: MIT
# Shared by the end-to-end tests: a private X server, waiting for windows, reading the
# pointer and counting pixels. Sourced by each test script; ctest runs them with bash.
set -euo pipefail

# ctest's code for a skipped test; used only when the X tools are not installed at all.
readonly E2E_SKIP=77

# Without a session bus address, D-Bus finds one for SDL through a child it forks while the
# font thread runs; under the sanitizers that child can wait for good on an allocator lock
# the thread held at the fork, and the program never shows its window. The tests' private
# servers have no session bus to find anyway.
export DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-disabled:}

e2e_work=$(mktemp -d)
e2e_pids=()

e2e_cleanup() {
  local pid
  for pid in "${e2e_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${e2e_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  [ -n "${E2E_KEEP:-}" ] && cp -r "$e2e_work" "$E2E_KEEP"
  rm -rf "$e2e_work"
}
trap e2e_cleanup EXIT

# Reports a failure with what the programs under test wrote to stderr.
fail() {
  echo "FAIL: $*" >&2
  local log
  for log in "$e2e_work"/*.err; do
    [ -s "$log" ] && { echo "--- $(basename "$log"):"; head -c 2000 "$log"; } >&2
  done
  exit 1
}

e2e_require_tools() {
  local tool
  for tool in Xvfb xdotool import convert compare; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is not installed" >&2
      exit "$E2E_SKIP"
    fi
  done
}

# Starts Xvfb on a display number it picks itself, so tests can run side by side, and
# exports DISPLAY. The screen is 1280 x 1024 at 24 bits unless given (as WxHxDEPTH); it
# keeps its state (the pointer among it) when the last program leaves.
e2e_start_display() {  # [screen]
  local screen=${1:-1280x1024x24}
  e2e_require_tools
  unset WAYLAND_DISPLAY
  local number_file=$e2e_work/display
  : >"$number_file"
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$number_file" 2>"$e2e_work/xvfb.log" &
  e2e_pids+=($!)
  local tries
  for tries in $(seq 100); do
    if [ -s "$number_file" ]; then
      export DISPLAY=":$(head -n1 "$number_file")"
      return 0
    fi
    sleep 0.05
  done
  cat "$e2e_work/xvfb.log" >&2
  fail "Xvfb did not start"
}

# Starts openbox on the display, with the system's configuration whatever the user's, and
# waits up to 5 s until it manages windows, that is once it names itself on the root
# window; sets e2e_openbox to its pid.
e2e_start_openbox() {
  local tool tries
  for tool in openbox xprop; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is not installed" >&2
      exit "$E2E_SKIP"
    fi
  done
  XDG_CONFIG_HOME=$e2e_work/config openbox >"$e2e_work/openbox.log" 2>&1 &
  e2e_openbox=$!
  e2e_pids+=("$e2e_openbox")
  for tries in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    e2e_running "$e2e_openbox" || fail "openbox ended: $(head -c 600 "$e2e_work/openbox.log")"
    sleep 0.05
  done
  fail "openbox did not begin to manage windows"
}

# Whether a process is still running (a finished child stays as a zombie until waited).
e2e_running() {
  local state
  state=$(ps -o stat= -p "$1" 2>/dev/null) || return 1
  [[ $state != Z* ]]
}

# Runs a program in the background with its output kept; sets e2e_app to its pid.
e2e_launch() {
  local name=$1
  shift
  # SIGINT stays deliverable although the program runs in the background.
  env --default-signal=INT "$@" >"$e2e_work/$name.out" 2>"$e2e_work/$name.err" &
  e2e_app=$!
  e2e_pids+=("$e2e_app")
}

# Prints the id of the first visible window that xdotool's search arguments find, waiting
# up to 30 s for it while the process runs: a sanitized program on a machine busy with the
# whole suite can take over 10 s to show it.
e2e_window_found() {  # pid what search-arguments...
  local pid=$1 what=$2 id
  shift 2
  local deadline=$((SECONDS + 30))
  while [ "$SECONDS" -lt "$deadline" ]; do
    id=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -n1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    e2e_running "$pid" || fail "process $pid ended before showing a window"
    sleep 0.05
  done
  fail "no visible window $what within 30 s"
}

# The first visible window of a process.
e2e_window_of() { e2e_window_found "$1" "of process $1" --pid "$1"; }

# Waits up to 10 s for a process started by this shell to end; sets e2e_status to its
# exit status.
e2e_wait_exit() {
  local pid=$1 tries
  for tries in $(seq 200); do
    if ! e2e_running "$pid"; then
      e2e_status=0
      wait "$pid" || e2e_status=$?
      return 0
    fi
    sleep 0.05
  done
  fail "process $pid still running"
}

# The pointer's screen position as "x y": where the X server has it, or where the command
# named by e2e_pointer_reader says it is, on a desktop whose compositor moves its own pointer.
e2e_pointer() {
  if [ -n "${e2e_pointer_reader:-}" ]; then
    "$e2e_pointer_reader"
    return
  fi
  local X Y SCREEN WINDOW
  eval "$(xdotool getmouselocation --shell)"
  echo "$X $Y"
}

# The client area's top-left corner on the screen as "x y", as the X server has it: xdotool's
# geometry counts a window manager's frame twice.
e2e_client_origin() {  # window
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    END {print x, y}'
}

# Whether nothing confines the cursor: a far move to the bottom right reaches the screen's
# corner. Tried for up to 5 s, for the server to hear of what freed it.
e2e_cursor_free() {
  local tries
  for tries in $(seq 50); do
    xdotool mousemove_relative -- 2000 2000
    [ "$(e2e_pointer)" = "1279 1023" ] && return 0
    sleep 0.1
  done
  return 1
}

# Presses beside a vertical thumb, 100 pixels down its track, and drags down by relative
# moves until the cursor is held inside the track, for up to 5 s: the first move starts the
# drag, and the confinement holds once the program has seen it. The button stays down. The
# track is given in window pixels, its middle across, its top and its length; by default it
# is the demonstration window's vertical bar (pixels 536..565 across, 38..275 along).
e2e_confined_thumb_drag() {  # window [middle top length]
  local x y
  read -r x y <<<"$(e2e_client_origin "$1")"
  e2e_confined_thumb_drag_at "$x" "$y" "${@:2}"
}

# The same in a window whose client area begins at X Y on the screen.
e2e_confined_thumb_drag_at() {  # X Y [middle top length]
  local X=$1 Y=$2 start_x start_y x y tries
  local middle=${3:-550} top=${4:-38} length=${5:-237}
  local track_bottom=$((Y + top + length))
  xdotool mousemove $((X + middle)) $((Y + top + 100)) mousedown 1
  xdotool mousemove_relative -- 0 3
  read -r start_x start_y <<<"$(e2e_pointer)"
  for tries in $(seq 100); do
    xdotool mousemove_relative -- 0 2000
    read -r x y <<<"$(e2e_pointer)"
    [ "$y" -lt "$track_bottom" ] && return 0
    xdotool mousemove "$start_x" "$start_y"
    sleep 0.05
  done
  fail "the thumb drag never confined the cursor"
}

# The window as the headless host draws it after the same clicks (window pixels, x,y), written
# to the named picture; any other of the snapshot tool's actions (move:x,y) is passed on.
e2e_snapshot() {  # name clicks...
  local name=$1 actions=() point
  shift
  for point in "$@"; do
    case $point in
      *:*) actions+=("$point") ;;
      *) actions+=("press:$point" "release:$point") ;;
    esac
  done
  "$TWIPKIT_SNAPSHOT" "$e2e_work/$name.png" "${actions[@]}" || fail "snapshot $name failed"
}

# Counts the pixels of arrow red in a region of a picture; everything else, a white border
# edge among it, counts as not red.
e2e_red_pixels() {  # picture region
  convert "$1" -crop "$2" +repage -fuzz 15% -fill black +opaque '#ff0000' \
    -fill white -opaque '#ff0000' -colorspace Gray -format '%[fx:round(mean*w*h)]' info:
}

# Counts the pixels of a region (WxH+X+Y) darker than mid-grey.
e2e_dark_pixels() {
  convert "$1" -crop "$2" +repage -colorspace Gray -threshold 50% -negate \
    -format '%[fx:round(mean*w*h)]' info:
}

# Counts the pixels of a region that differ between two pictures of the same size.
e2e_changed_pixels() {
  convert "$1" -crop "$3" +repage "$e2e_work/changed-a.png"
  convert "$2" -crop "$3" +repage "$e2e_work/changed-b.png"
  compare -metric AE "$e2e_work/changed-a.png" "$e2e_work/changed-b.png" null: 2>&1 || true
}

# Fails unless the named program wrote nothing.
e2e_expect_silent() {
  local name=$1
  [ ! -s "$e2e_work/$name.out" ] || fail "$name wrote to stdout: $(head -c 300 "$e2e_work/$name.out")"
  [ ! -s "$e2e_work/$name.err" ] || fail "$name wrote to stderr: $(head -c 300 "$e2e_work/$name.err")"
}

# Waits up to 10 s for line number index of a program's output, checks that it starts
# with the expected word and prints the rest of it.
e2e_report_line() {
  local name=$1 index=$2 word=$3 tries line
  for tries in $(seq 200); do
    line=$(sed -n "${index}p" "$e2e_work/$name.out")
    if [ -n "$line" ]; then
      [ "${line%% *}" = "$word" ] || fail "line $index of $name is '$line', expected '$word ...'"
      echo "${line#* }"
      return 0
    fi
    sleep 0.05
  done
  fail "$name printed no line $index ('$word')"
}

# Starts another client that takes something from the program (x11-other-client's mode);
# sets other once it holds it.
e2e_start_other_client() {  # name mode word
  e2e_launch "$1" "$X11_OTHER_CLIENT" "$2"
  other=$e2e_app
  e2e_report_line "$1" 1 "$3" >/dev/null
}

e2e_let_go() {  # name
  kill -TERM "$other"
  e2e_wait_exit "$other"
  [ "$e2e_status" -eq 0 ] || fail "$1 ended with status $e2e_status"
}

# Takes screenshot name with the script's own shot function until the condition (a command
# run after each shot) holds, for up to 10 s: the window repaints on its own timers, so no
# fixed wait is long enough on a busy machine or needlessly long on an idle one.
e2e_shot_until() {  # name condition...
  local name=$1 tries
  shift
  for tries in $(seq 100); do
    shot "$name"
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
