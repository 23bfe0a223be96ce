# One copy of a program (sourced after lib.bash or wayland.bash): started again while it runs, the
# second start ends at once with status 0, and the running copy's window, covered by another window,
# comes to the front; the program still has one window, and owns its name on the session bus.

_one_mapped() { [ "$(mapped_windows "$1" | grep -c .)" = 1 ]; }

# Whether the program's window is in front of the covering window (whose ground is white): most of its
# client area, wherever the desktop has put it now, shows the program's own colours. (Its picture
# may change meanwhile: a caret blinks.)
_in_front() {
  use_window "$WIN"
  shot "$E2E_TMP/front.png"
  [ "$(count_colour "$E2E_TMP/front.png" 255,255,255 0 0 "$W" "$H")" -lt $((W * H / 2)) ]
}
_covered() { ! _in_front; }

# The pid that owns a name on the session bus.
bus_owner() {
  timeout 5 dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.GetConnectionUnixProcessID "string:$1" 2>/dev/null | awk '/uint32/ {print $2}'
}

check_one_copy() { # binary desktop-id
  local binary=$1 id=$2 program first cover second owner
  program=$(basename "$binary")
  start_app "$binary"
  first=$APP_PID
  await "$WINDOW_WAIT" _one_mapped "$first" || fail "$program showed no window: $(cat "$APP_LOG")"
  use_window "$(mapped_windows "$first")"
  await "$E2E_WAIT" _in_front || fail "$program's window is not shown"
  owner=$(bus_owner "$id")
  [ "$owner" = "$first" ] || fail "$id is owned by pid '${owner}', not by $program ($first)"

  # Another window over the whole screen, in front of it.
  xev -name e2e-cover -geometry 1280x1024+0+0 </dev/null >/dev/null 2>&1 {_stderr}>&- &
  cover=$!
  _pids+=("$cover")
  await "$E2E_WAIT" _covered || fail "the covering window did not come over $program's"

  # The second start.
  "$binary" </dev/null >"$E2E_TMP/second.log" 2>&1 {_stderr}>&- &
  second=$!
  _pids+=("$second")
  wait_exit "$second"
  [ "$APP_STATUS" = 0 ] || fail "the second start of $program ended with status $APP_STATUS: $(cat "$E2E_TMP/second.log")"
  [ ! -s "$E2E_TMP/second.log" ] || fail "the second start of $program printed: $(cat "$E2E_TMP/second.log")"
  await "$E2E_WAIT" _in_front || fail "$program's window did not come to the front over the covering one"
  _alive "$first" || fail "$program (pid $first) ended"
  [ "$(mapped_windows "$first")" = "$WIN" ] || fail "$program has other windows now: $(mapped_windows "$first")"
  _active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$WIN" ]; }
  await "$E2E_WAIT" _active || fail "$program's window is in front but not active (active: $(xdotool getactivewindow 2>/dev/null || true))"
  note "$program: a second start ended with status 0; the running window came to the front, active"
}
