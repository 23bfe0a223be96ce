# Shared by the end-to-end tests on a Wayland desktop: Weston, the reference Wayland compositor, with
# or without XWayland (its X11 server for X11 programs), and the real binaries started on it.
#
# Weston shows its desktop in a window of an Xvfb screen of its own (its X11 back end), which stands in
# for the monitor, mouse and keyboard: xdotool moves and clicks the mouse of that screen, Weston passes
# the events on to its Wayland clients and to XWayland as it does those of a real mouse, and
# screenshots of that screen show what Weston shows. (Weston's headless back end has no mouse at all,
# and XWayland under it ends when xdotool tries to move one.)
#
# Coordinates are the desktop's: XWayland's root window lies on Weston's desktop at 0,0 and Weston's
# window covers the Xvfb screen from its 0,0, so a point has the same coordinates on all three.
# Every process started here is ended when the test ends (core.bash).
source "$(dirname "${BASH_SOURCE[0]}")/core.bash"

WL_WIDTH=1280 WL_HEIGHT=1024
WL_BACKGROUND="32,64,96" # the desktop's colour, 0xff204060

# Runs a command on the Xvfb screen (the stand-in monitor, mouse and keyboard).
on_screen() { DISPLAY=$WL_SCREEN "$@"; }

# Moves the screen's pointer to a point of the desktop (xdotool's --sync waits for the pointer to
# move, so it would wait for ever where the pointer is already).
_screen_move() {
  [ "$(on_screen xdotool getmouselocation --shell | head -n 2 | tr '\n' ' ')" = "X=$1 Y=$2 " ] ||
    on_screen xdotool mousemove --sync "$1" "$2"
}

# Starts a Wayland desktop: Xvfb, and Weston on it with XWayland ("xwayland") or without it ("wayland").
# Afterwards WAYLAND_DISPLAY names Weston's socket and XDG_SESSION_TYPE is wayland, as on a Wayland
# desktop, with a session bus of the test's own; with XWayland, DISPLAY is XWayland's display, and
# without it DISPLAY is unset.
start_weston() {
  local kind=$1
  start_xvfb "${WL_WIDTH}x${WL_HEIGHT}"
  WL_SCREEN=$XVFB_DISPLAY

  export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
  mkdir -p "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  # A plain desktop of one colour: no panel, no screen lock.
  cat >"$E2E_TMP/weston.ini" <<EOF
[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff204060
locking=false
EOF
  start_session_bus
  local socket="wayland-e2e" options=()
  [ "$kind" = xwayland ] && options+=(--xwayland)
  DISPLAY=$WL_SCREEN weston --backend=x11-backend.so --use-pixman --width=$WL_WIDTH --height=$WL_HEIGHT \
    --socket=$socket --config="$E2E_TMP/weston.ini" --log="$E2E_TMP/weston.log" "${options[@]}" \
    </dev/null >"$E2E_TMP/weston.out" 2>&1 {_stderr}>&- &
  _pids+=($!)
  _weston_ready() { [ -S "$XDG_RUNTIME_DIR/$socket" ] && grep -q "launching '.*weston-desktop-shell'" "$E2E_TMP/weston.log"; }
  await 10 _weston_ready || fail "Weston did not start: $(cat "$E2E_TMP/weston.out" "$E2E_TMP/weston.log" 2>/dev/null)"
  export WAYLAND_DISPLAY=$socket XDG_SESSION_TYPE=wayland
  unset QT_QPA_PLATFORM DISPLAY
  if [ "$kind" = xwayland ]; then
    _xwayland_listens() { grep -q "xserver listening on display :" "$E2E_TMP/weston.log"; }
    await 10 _xwayland_listens || fail "XWayland does not listen: $(cat "$E2E_TMP/weston.log")"
    DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$E2E_TMP/weston.log" | head -n 1)
    export DISPLAY
  fi
  # The desktop is up once Weston's window on the screen shows its background (away from the middle,
  # where its pointer may be).
  _desktop_shown() {
    on_screen import -window root "$E2E_TMP/desktop.png" 2>/dev/null &&
      [ "$(pixel "$E2E_TMP/desktop.png" $((WL_WIDTH - 50)) $((WL_HEIGHT - 50)))" = "$WL_BACKGROUND" ]
  }
  if ! await 10 _desktop_shown; then
    cp "$E2E_TMP/desktop.png" "$E2E_SHOTS/weston-desktop.png" 2>/dev/null || true
    fail "Weston's desktop is not shown (see $E2E_SHOTS/weston-desktop.png): $(cat "$E2E_TMP/weston.log")"
  fi
  # Weston moves its pointer by how far the screen's pointer moved: to the upper-left corner, where
  # both stop, and from then on both are at the same point.
  _screen_move 0 0
  _screen_move 1 1
  _screen_move 0 0
}

# The program's mapped X11 windows on XWayland, one id a line.
x11_windows() { mapped_windows "$APP_PID"; }

# Waits up to 10 s for the program's one mapped X11 window and sets WIN, OX, OY (its client area's
# upper-left corner on the desktop), W and H (the client area's size).
use_x11_window() {
  local i ids
  for i in $(seq 100); do
    ids=$(x11_windows)
    [ "$(grep -c . <<<"$ids")" = 1 ] && break
    sleep 0.1
  done
  [ "$(grep -c . <<<"$ids")" = 1 ] || fail "expected one X11 window of the program, found: ${ids:-none}; it printed: $(cat "$APP_LOG")"
  use_window "$ids"
  sleep 0.3 # let it finish its first paint
}

# Moves the mouse to a point of the current window's client area and waits until XWayland has it there.
move_to() {
  local x=$((OX + $1)) y=$((OY + $2))
  _screen_move "$x" "$y"
  _pointer_there() { [ "$(xdotool getmouselocation --shell | head -n 2 | tr '\n' ' ')" = "X=$x Y=$y " ]; }
  await 5 _pointer_there || fail "XWayland's pointer did not come to $x,$y (it is at $(xdotool getmouselocation))"
}

# Clicks at a point of the client area, or the centre of a control given as left top width height.
click_at() {
  move_to "$1" "$2"
  on_screen xdotool click 1
  sleep 0.25
}

# Presses at a point of the client area, moves to the points that follow in steps of about ten
# pixels, and lets go at the last.
drag() {
  move_to "$1" "$2"
  on_screen xdotool mousedown 1
  sleep 0.1
  walk_path _screen_move "$@"
  move_to "${@: -2:1}" "${@: -1}"
  sleep 0.1
  on_screen xdotool mouseup 1
  sleep 0.3
}

# A screenshot of the whole desktop, to the file given.
shot() { on_screen import -window root "$1"; }

source "$(dirname "${BASH_SOURCE[0]}")/pixels.bash"

# How many pixels of a screenshot of the whole desktop are not its background.
off_background() {
  [ -f "$E2E_TMP/background.png" ] ||
    convert -size "${WL_WIDTH}x${WL_HEIGHT}" "xc:rgb($WL_BACKGROUND)" "$E2E_TMP/background.png"
  local count
  count=$(compare -metric AE "$1" "$E2E_TMP/background.png" null: 2>&1 >/dev/null) || [ $? = 1 ] ||
    fail "compare: $count"
  printf '%.0f\n' "$count"
}

# The program given, on Wayland alone (no XWayland): it starts, its window appears on the desktop with
# at least the pixels given drawn, SIGTERM ends it with status 143, and it prints nothing.
check_wayland_alone() {
  local binary=$1 program min_pixels=$2 drawn=0
  program=$(basename "$binary")
  start_weston wayland
  start_app "$binary"
  _window_drawn() {
    shot "$E2E_TMP/drawn.png"
    drawn=$(off_background "$E2E_TMP/drawn.png")
    [ "$drawn" -ge "$min_pixels" ]
  }
  await 15 _window_drawn || fail "$program: no window on the desktop ($drawn pixels drawn); it printed: $(cat "$APP_LOG")"
  cp "$E2E_TMP/drawn.png" "$E2E_SHOTS/$program-wayland.png"
  note "$program: on Wayland alone its window is shown ($drawn pixels drawn)"
  kill -TERM "$APP_PID"
  wait_exit
  [ "$APP_STATUS" = 143 ] || fail "$program: SIGTERM ended it with status $APP_STATUS"
  [ ! -s "$APP_LOG" ] || fail "$program printed: $(cat "$APP_LOG")"
  note "$program: SIGTERM ends it with status 143, nothing printed"
  echo "$program on Wayland: passed"
}
