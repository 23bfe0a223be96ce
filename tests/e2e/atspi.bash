# The accessibility bus on the test's own session bus, for the <program>_atspi.sh tests (sourced
# after lib.bash and start_desktop), and the screen reader's client that checks a program through it.

# Starts the accessibility bus launcher of at-spi2-core on the session bus; Qt programs started
# afterwards with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 publish their controls on it.
start_accessibility_bus() {
  local launcher
  for launcher in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$launcher" ] && break
  done
  [ -x "$launcher" ] || fail "no at-spi-bus-launcher (at-spi2-core)"
  "$launcher" --launch-immediately </dev/null >"$E2E_TMP/a11y.log" 2>&1 {_stderr}>&- &
  _pids+=($!)
  await 10 _a11y_bus_up || { _show_log "$E2E_TMP/a11y.log" "at-spi-bus-launcher"; fail "the accessibility bus did not answer within 10 s"; }
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  unset QT_ACCESSIBILITY
}

_a11y_bus_up() {
  timeout 5 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1
}

# The whole test of a program: a desktop with its accessibility bus, the screen reader's client
# listening, the program started on it, and the client's checks.
screen_reader_test() { # binary program
  start_desktop
  start_accessibility_bus
  start_screen_reader "$2"
  start_app "$1"
  wait_mapped # the client works on the window at once
  check_with_screen_reader "$2"
  echo "$2 atspi e2e: passed"
}

# Starts the client for the program and waits until it listens for the program's announcements;
# the program is to be started after it (Qt's bridge sends only the kinds of event that listeners
# had asked for when the program started). READER_PID is the client's pid.
start_screen_reader() { # program
  # Debian's python3, whatever other python may come first on PATH: it has python3-gi.
  /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi.py" "$1" "$E2E_TMP/listening" </dev/null {_stderr}>&- &
  READER_PID=$!
  _pids+=("$READER_PID")
  await 20 _listening || fail "the screen reader's client did not listen within 20 s"
}
_listening() {
  [ -e "$E2E_TMP/listening" ] && return 0
  _alive "$READER_PID" || fail "the screen reader's client ended before it listened"
  return 1
}

# Waits for the client's checks of the program started last (they press, among others, the control
# that ends it), then for the program to end.
check_with_screen_reader() { # program
  local status=0
  await 240 _ended "$READER_PID" || fail "the screen reader's client did not finish within 240 s"
  wait "$READER_PID" || status=$?
  if [ $status != 0 ]; then
    _show_log "$APP_LOG" "the program's output"
    fail "$1 through the accessibility interface"
  fi
  wait_exit
  [ "$APP_STATUS" = 0 ] || fail "$1 ended with status $APP_STATUS"
}
