# SPDX-License-Identifier: MIT
# The desktops people run twipkit on, as test setups, each on a private Xvfb: openbox (a
# reparenting window manager), and weston (its x11 backend) with the program either under
# its XWayland or on Wayland itself. Sourced after e2e.sh. desktop_start SETUP starts one;
# desktop_launch starts a program on it and desktop_window_of finds where its window is;
# from then on the window is driven and photographed in its own pixels (desktop_move,
# desktop_shot, desktop_changed_pixels), whatever the setup.
#
# Weston's output is an X window as large as the Xvfb screen, so the two screens share their
# pixels. Weston moves its own pointer by how far the Xvfb pointer moved: the two part once
# weston holds its pointer in a confinement, and meet again once both are pushed into the
# top left corner and then the bottom right one (desktop_cursor_free). Weston draws its
# pointer into the output, so each picture has the pointer's box painted out.

readonly desktop_corner="1279 1023"
readonly desktop_socket=twipkit-e2e
# In window pixels, from the top right corner of the client area: the close button of
# openbox's frame, of weston's frame around an X window, and of the title bar a Wayland
# window draws for itself.
readonly -A desktop_close_button=([openbox]="10 11" [xwayland]="14 13" [wayland]="16 12")
desktop_program_env=()
desktop_weston=""

desktop_start() {  # openbox | xwayland | wayland
  desktop_setup=$1
  [ -n "${desktop_close_button[$desktop_setup]:-}" ] || fail "no desktop setup named '$1'"
  e2e_start_display
  desktop_xvfb=${e2e_pids[-1]}
  if [ "$desktop_setup" = openbox ]; then
    e2e_start_openbox
  else
    desktop_start_weston
  fi
}

# Weston 10 with its x11 backend, its own runtime directory and socket, its XWayland, its
# desktop shell and no screen blanking; skips the test when weston cannot start at all.
desktop_start_weston() {
  local tool tries
  for tool in weston weston-debug Xwayland; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit "$E2E_SKIP"; }
  done
  desktop_runtime=$e2e_work/runtime
  mkdir -m 700 "$desktop_runtime"
  XDG_RUNTIME_DIR=$desktop_runtime weston --backend=x11-backend.so --use-pixman --width=1280 \
    --height=1024 --socket="$desktop_socket" --xwayland --debug --no-config --idle-time=0 \
    --log="$e2e_work/weston.log" >"$e2e_work/weston.out" 2>&1 &
  desktop_weston=$!
  e2e_pids+=("$desktop_weston")
  for tries in $(seq 200); do
    desktop_xwayland=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$e2e_work/weston.log" 2>/dev/null || true)
    [ -n "$desktop_xwayland" ] && [ -n "$(desktop_view 'background for output')" ] && break
    if ! e2e_running "$desktop_weston" || [ "$tries" -eq 200 ]; then
      echo "SKIP: weston could not start: $(tail -n 5 "$e2e_work/weston.log" 2>/dev/null)" >&2
      exit "$E2E_SKIP"
    fi
    sleep 0.05
  done
  local driver=wayland
  [ "$desktop_setup" = xwayland ] && driver=x11
  # As in a desktop session: both displays reachable, the driver chosen.
  desktop_program_env=("XDG_RUNTIME_DIR=$desktop_runtime" "WAYLAND_DISPLAY=$desktop_socket"
    "DISPLAY=$desktop_xwayland" "SDL_VIDEODRIVER=$driver")
  # SDL's Wayland driver and the libraries it loads and unloads again at its exit (libdecor
  # and its plugin) leave allocations behind that a sanitized build cannot tell from the
  # program's own; the other setups check for leaks, this one for the rest.
  [ "$driver" = wayland ] && desktop_program_env+=("ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0")
  e2e_pointer_reader=desktop_weston_pointer
  desktop_sync_pointer
}

# Runs a program on the desktop in the background, as e2e_launch does.
desktop_launch() {  # name program [argument...]
  local name=$1
  shift
  e2e_launch "$name" "${desktop_program_env[@]}" "$@"
}

# What weston's debugging interface says of its scene: every view with its place.
desktop_scene() {
  XDG_RUNTIME_DIR=$desktop_runtime WAYLAND_DISPLAY=$desktop_socket \
    timeout 5 weston-debug scene-graph 2>/dev/null || true
}

# The first view of the scene whose heading matches a pattern, as "pid left top right
# bottom" in weston's pixels, or nothing.
desktop_view() {  # pattern
  desktop_scene | awk -v pattern="$1" '
    /^\tView / { heading = $0; next }
    heading != "" && /position:/ {
      if (heading ~ pattern) {
        match(heading, /PID [0-9]+/)
        pid = substr(heading, RSTART + 4, RLENGTH - 4)
        gsub(/->|[(),]/, " ")
        print pid, $2, $3, $4, $5
        exit
      }
      heading = ""
    }'
}

# The box weston draws its pointer's picture in, read until two looks agree, since weston
# may not have seen the last move yet: "pid left top right bottom".
desktop_cursor_box() {
  local previous="" now tries
  for tries in $(seq 20); do
    now=$(desktop_view 'role wl_pointer-cursor')
    [ -n "$now" ] && [ "$now" = "$previous" ] && break
    previous=$now
  done
  echo "$now"
}

# Weston's pointer: its picture's corner plus the hotspot of the client that drew it. A
# client's picture seen for the first time is learnt where the Xvfb pointer is: the two
# pointers agree until weston holds its pointer in a confinement, which no client has asked
# for before its pointer first showed. Hotspots are kept in files: the pointer is read in
# subshells.
desktop_weston_pointer() {
  local pid left top right bottom hx hy tries
  local hotspot X Y SCREEN WINDOW seen previous=""
  for tries in $(seq 20); do
    read -r pid left top right bottom <<<"$(desktop_cursor_box)"
    [ -n "$pid" ] || fail "weston shows no pointer"
    hotspot=$e2e_work/hotspot-$pid
    [ -s "$hotspot" ] && break
    eval "$(xdotool getmouselocation --shell)"
    # Learnt once the box and the pointer stayed put a moment, the pointer in the box:
    # weston may be behind with the latest move.
    seen="$left $top $X $Y"
    if [ "$seen" = "$previous" ] && [ "$X" -ge "$left" ] && [ "$X" -lt "$right" ] &&
      [ "$Y" -ge "$top" ] && [ "$Y" -lt "$bottom" ]; then
      echo "$((X - left)) $((Y - top))" >"$hotspot"
      break
    fi
    [ "$tries" -lt 20 ] || fail "weston's pointer picture at $left $top never met the pointer at $X $Y"
    previous=$seen
    sleep 0.1
  done
  read -r hx hy <"$hotspot"
  echo "$((left + hx)) $((top + hy))"
}

# Brings weston's pointer to where the Xvfb pointer is: both to the bottom right corner.
desktop_sync_pointer() {
  xdotool mousemove 0 0 mousemove $desktop_corner
}

# Whether nothing confines the pointer, as e2e_cursor_free; on weston the pointer is first
# pushed into the top left corner, so that both pointers end in the bottom right one.
desktop_cursor_free() {
  [ -z "$desktop_weston" ] && { e2e_cursor_free; return; }
  local tries
  for tries in $(seq 50); do
    xdotool mousemove_relative -- -4000 -4000 mousemove_relative -- 4000 4000
    [ "$(e2e_pointer)" = "$desktop_corner" ] && return 0
    sleep 0.1
  done
  return 1
}

# Waits for the first window of a process and sets desktop_x desktop_y (its client area's
# top left corner on the screen), desktop_width desktop_height and, on X, desktop_window.
desktop_window_of() {  # pid
  local pid left top right bottom tries
  case $desktop_setup in
    openbox) desktop_x_window_of "$1" ;;
    xwayland)
      # Weston maps the frame first and moves it where it shows it a moment later; the
      # client area is read once the frame is there.
      desktop_window=$(DISPLAY=$desktop_xwayland e2e_window_of "$1")
      for tries in $(seq 200); do
        [ "$(DISPLAY=$desktop_xwayland desktop_frame_origin)" = "$(desktop_view 'top-level window' | cut -d' ' -f2,3)" ] &&
          break
        [ "$tries" -lt 200 ] || fail "weston did not place the window of process $1"
        sleep 0.05
      done
      DISPLAY=$desktop_xwayland desktop_x_window_of "$1"
      ;;
    wayland)
      for tries in $(seq 200); do
        read -r pid left top right bottom <<<"$(desktop_view "role xdg_toplevel, PID $1,")"
        [ -n "$pid" ] && break
        e2e_running "$1" || fail "process $1 ended before showing a window"
        [ "$tries" -lt 200 ] || fail "weston shows no window of process $1"
        sleep 0.05
      done
      desktop_x=$left desktop_y=$top
      desktop_width=$((right - left)) desktop_height=$((bottom - top))
      ;;
  esac
}

desktop_x_window_of() {  # pid
  local WINDOW X Y WIDTH HEIGHT SCREEN
  desktop_window=$(e2e_window_of "$1")
  read -r desktop_x desktop_y <<<"$(e2e_client_origin "$desktop_window")"
  eval "$(xdotool getwindowgeometry --shell "$desktop_window")"
  desktop_width=$WIDTH desktop_height=$HEIGHT
}

# Where the frame around desktop_window is, as "x y".
desktop_frame_origin() {
  local frame
  frame=$(xwininfo -children -id "$desktop_window" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
  e2e_client_origin "$frame"
}

# Moves the pointer to a pixel of the window, the last pixel by a motion of its own: SDL 2.26
# drops the motion of a jump that lands exactly where the pointer enters the window, and
# would place a press there where it last saw the pointer.
desktop_move() {  # x y
  xdotool mousemove $((desktop_x + $1 - 1)) $((desktop_y + $2)) mousemove_relative 1 0
}

# Takes the window's picture as name.png. On weston the pointer's box is painted white, and
# kept in name.mask for desktop_changed_pixels.
desktop_shot() {  # name
  local picture=$e2e_work/$1.png
  if [ -z "$desktop_weston" ]; then
    import -window "$desktop_window" "$picture"
    return
  fi
  local pid left top right bottom
  import -window root "$e2e_work/screen.png"
  read -r pid left top right bottom <<<"$(desktop_cursor_box)"
  local box="$((left - desktop_x)),$((top - desktop_y)) $((right - desktop_x - 1)),$((bottom - desktop_y - 1))"
  echo "$box" >"$e2e_work/$1.mask"
  convert "$e2e_work/screen.png" -crop "${desktop_width}x${desktop_height}+${desktop_x}+${desktop_y}" \
    +repage -fill white -draw "rectangle $box" "$picture"
}

# Counts the pixels of a region that differ between two pictures (by name), each with the
# pointer's box of either painted out.
desktop_changed_pixels() {  # first second region
  local draw=() name
  for name in "$1" "$2"; do
    [ -s "$e2e_work/$name.mask" ] && draw+=(-draw "rectangle $(cat "$e2e_work/$name.mask")")
  done
  convert "$e2e_work/$1.png" -fill white "${draw[@]}" "$e2e_work/masked-first.png"
  convert "$e2e_work/$2.png" -fill white "${draw[@]}" "$e2e_work/masked-second.png"
  e2e_changed_pixels "$e2e_work/masked-first.png" "$e2e_work/masked-second.png" "$3"
}

# Clicks the close button of the window's frame or title bar.
desktop_close() {
  local right top
  read -r right top <<<"${desktop_close_button[$desktop_setup]}"
  desktop_move $((desktop_width - right)) $((-top))
  xdotool click 1
}

# Kills what the program displays through: the X server, or the compositor.
desktop_kill() {
  local server=${desktop_weston:-$desktop_xvfb}
  kill -KILL "$server"
  # Quiet: the shell reports a killed child on stderr.
  wait "$server" 2>/dev/null || true
  [ -z "$desktop_weston" ] && return
  # The Xvfb pointer is all that is left.
  desktop_weston="" e2e_pointer_reader=""
}
