# Shared by the end-to-end tests: a real X server (Xvfb) with openbox and a session bus of its own,
# the real binaries started on it, xdotool clicks at unscaled coordinates, and pixels read from
# screenshots. Every process started here is ended when the test ends, the latest started first.
#
# Every wait has a deadline and ends the test with a message that says what did not come; every call
# to the X server is bounded by `timeout`, so a test whose program or server stops answering fails
# by itself, well before ctest's timeout. Two tests may run side by side: each has its own display
# (Xvfb picks a free one), its own session bus and its own temporary folder.
source "$(dirname "${BASH_SOURCE[0]}")/core.bash"

_wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }

# Whether openbox maps a window of ours: a small probe window, shown through it.
_wm_maps() {
  local probe mapped=1
  xev -name e2e-probe -geometry 10x10+0+0 </dev/null >/dev/null 2>&1 {_stderr}>&- &
  probe=$!
  await 2 _probe_viewable && mapped=0
  kill "$probe" 2>/dev/null || true
  wait "$probe" 2>/dev/null || true
  return $mapped
}
_probe_viewable() { [ -n "$(xdotool search --onlyvisible --name '^e2e-probe$' 2>/dev/null || true)" ]; }

# Starts Xvfb (on a display number it picks itself, for the test's clients only), a session bus and
# openbox.
start_desktop() {
  local size=${1:-1280x1024}
  start_xvfb "$size"
  export DISPLAY=$XVFB_DISPLAY

  start_session_bus

  # openbox with its own settings and nothing started at its start
  mkdir -p "$E2E_TMP/config/openbox"
  : >"$E2E_TMP/config/openbox/autostart"
  XDG_CONFIG_HOME="$E2E_TMP/config" openbox --sm-disable </dev/null >"$E2E_TMP/openbox.log" 2>&1 {_stderr}>&- &
  _pids+=($!)
  await 10 _wm_up || { _show_log "$E2E_TMP/openbox.log" "openbox's log"; fail "openbox did not take the screen within 10 s"; }
  await 10 _wm_maps || { _show_log "$E2E_TMP/openbox.log" "openbox's log"; fail "openbox mapped no window within 10 s"; }

  export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
  mkdir -p "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  unset QT_QPA_PLATFORM
}

# The program's mapped top-level windows, one id a line.
visible_windows() { xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null || true; }

visible_count() { visible_windows | grep -c . || true; }

# Sets VISIBLE to the ids of the program's mapped windows.
_visible() { mapfile -t VISIBLE < <(visible_windows); }

# Whether a window shows what it drew: more than one colour, the same in two shots in a row.
_painted() {
  _alive "$APP_PID" || fail "the program (pid $APP_PID) ended while its window was being painted"
  import -window "$WIN" "$E2E_TMP/paint.png" 2>/dev/null || return 1
  local now
  now=$(convert "$E2E_TMP/paint.png" -format '%k %#' info: 2>/dev/null) || return 1
  [ "${now%% *}" -gt 1 ] && [ "$now" = "${_last_paint:-}" ] && return 0
  _last_paint=$now
  return 1
}

# Why no window came: the program's windows, every visible window of the display with the pid it
# carries, and the program's output.
_report_windows() {
  local w
  echo "windows of pid $APP_PID ($(_state "$APP_PID")):" >&"$_stderr"
  for w in $(xdotool search --pid "$APP_PID" 2>/dev/null || true); do
    echo "  $w $(xwininfo -id "$w" 2>/dev/null | grep -E 'Map State' | tr -s ' ')" >&"$_stderr"
  done
  echo "visible windows of the display with a pid:" >&"$_stderr"
  for w in $(xdotool search --onlyvisible --name '' 2>/dev/null || true); do
    xprop -id "$w" _NET_WM_PID 2>/dev/null | grep -q ' = ' &&
      echo "  $w \"$(xdotool getwindowname "$w" 2>/dev/null || true)\" $(xprop -id "$w" _NET_WM_PID 2>/dev/null)" >&"$_stderr"
  done
  _show_log "$APP_LOG" "the program's output"
}

_one_window() {
  _visible
  [ "${#VISIBLE[@]}" = 1 ] && [ "${VISIBLE[0]}" != "${_not_window:-}" ] && return 0
  _alive "$APP_PID" || { _report_windows; fail "the program (pid $APP_PID) ended before it showed one window"; }
  return 1
}

# Waits (up to WINDOW_WAIT seconds, or the seconds given) for the program's one visible window and
# its first paint, and makes it the current window: WIN, OX, OY, W, H.
wait_window() {
  wait_mapped "$@"
  _last_paint=
  await "$E2E_WAIT" _painted || fail "the window $WIN of pid $APP_PID showed no stable picture within $E2E_WAIT s"
}

# As wait_window, but without waiting for the paint: for a window that something else works on at once.
wait_mapped() {
  local seconds=${1:-$WINDOW_WAIT}
  await "$seconds" _one_window || {
    _report_windows
    fail "no single visible window of pid $APP_PID${_not_window:+ other than $_not_window} within $seconds s: ${#VISIBLE[@]} visible${VISIBLE:+ (${VISIBLE[*]})}"
  }
  _not_window=
  use_window "${VISIBLE[0]}"
}

# After a click that shows another window of the program in place of the current one: waits for
# that one (up to E2E_WAIT seconds) as wait_window does and makes it the current window.
next_window() {
  _not_window=$WIN
  wait_window "$E2E_WAIT"
}

# The program's one visible window (waits for it as wait_window does); prints its id. A failure here
# ends the test even inside "$(...)".
visible_window() {
  wait_window "$@" >&"$_stderr"
  echo "$WIN"
}

# Clicks at a point of the current window's client area.
click_at() {
  local x=$((OX + $1)) y=$((OY + $2))
  # --sync waits for the pointer to move, so it stalls when the pointer is there already
  if [ "$(xdotool getmouselocation --shell | head -n 2 | tr '\n' ' ')" != "X=$x Y=$y " ]; then
    xdotool mousemove --sync "$x" "$y"
    sleep 0.05
  fi
  xdotool click 1
  sleep 0.25
}

# Presses at a point of the client area, moves through the points that follow in steps of about
# ten pixels, and stays pressed: release with `xdotool mouseup 1`.
press_and_move() {
  xdotool mousemove --sync $((OX + $1)) $((OY + $2))
  sleep 0.05
  xdotool mousedown 1
  sleep 0.1
  walk_path _move_synced "$@"
  sleep 0.1
}
_move_synced() { xdotool mousemove --sync "$1" "$2"; }
release() {
  xdotool mouseup 1
  sleep 0.3
}

# Presses at a point of the client area, moves through the points that follow, and lets go at the last.
drag() {
  press_and_move "$@"
  release
}

# A screenshot of the whole screen, to the file given.
shot() { import -window root "$1"; }


source "$(dirname "${BASH_SOURCE[0]}")/pixels.bash"

