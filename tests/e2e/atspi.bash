# The accessibility bus on the test's own session bus, for the <program>_atspi.sh tests (sourced
# after lib.sh and start_desktop), and the screen reader's client that checks a program through it.

# Starts the accessibility bus launcher of at-spi2-core on the session bus; Qt programs started
# afterwards with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 publish their controls on it.
start_accessibility_bus() {
  local launcher
  for launcher in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$launcher" ] && break
  done
  [ -x "$launcher" ] || fail "no at-spi-bus-launcher (at-spi2-core)"
  "$launcher" --launch-immediately </dev/null >"$E2E_TMP/a11y.log" 2>&1 &
  _pids+=($!)
  local i
  for i in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
      >/dev/null 2>&1 && break
    sleep 0.05
  done
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  unset QT_ACCESSIBILITY
}

# The whole test of a program: a desktop with its accessibility bus, the program on it, and the client.
screen_reader_test() { # binary program
  start_desktop
  start_accessibility_bus
  start_app "$1"
  use_window "$(visible_window)"
  check_with_screen_reader "$2"
  echo "$2 atspi e2e: passed"
}

# Runs the client for the program started last: it finds the controls, presses them and reads them.
check_with_screen_reader() { # program
  # Debian's python3, whatever other python may come first on PATH: it has python3-gi.
  /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi.py" "$1" || {
    cat "$E2E_TMP/app.log" >&2
    fail "$1 through the accessibility interface"
  }
  wait_exit
  [ "$APP_STATUS" = 0 ] || fail "$1 ended with status $APP_STATUS"
}
