# Shared by every end-to-end test (lib.bash's X11 desktop and wayland.bash's Weston): a temporary
# folder, the processes a test starts and their ending, failures that end the whole test, waits with
# deadlines, and calls to an X server bounded in time. Every process started here is ended when the
# test ends, the latest started first.
set -euo pipefail

E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/e2e.XXXXXX")
E2E_SHOTS=${E2E_SHOTS:-$E2E_TMP}
mkdir -p "$E2E_SHOTS"
E2E_WAIT=${E2E_WAIT:-10}         # seconds to wait for what a click or a key is to bring about
WINDOW_WAIT=${WINDOW_WAIT:-15}   # seconds to wait for a program's window (it may build a font cache)
X_TIMEOUT=${X_TIMEOUT:-10}       # seconds one call to the X server may take
_pids=()
_not_window=
_main=$BASHPID
# The test's own error output, for messages that no redirection may swallow; closed for the
# processes the tests start (see start_app), which must not hold the output of the test open.
exec {_stderr}>&2

# Ends the whole test, even from a subshell (a pipeline or a command substitution): the test's own
# shell is told by SIGUSR1 and exits too.
fail() {
  echo "FAIL: $*" >&"$_stderr"
  if [ "$BASHPID" != "$_main" ]; then kill -USR1 "$_main" 2>/dev/null || true; fi
  exit 1
}
note() { echo "-- $*"; }
trap 'exit 1' USR1

# Whether a process runs (and is not a zombie waiting to be reaped).
_alive() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  [ "${stat:0:1}" != Z ]
}

# How a process is: "running", "stopped" (by a signal or a tracer) or "not running".
_state() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || { echo "not running"; return; }
  stat=${stat##*) }
  case ${stat:0:1} in
  Z) echo "not running" ;;
  T | t) echo "stopped" ;;
  *) echo "running" ;;
  esac
}

# Ends a process: SIGTERM, then SIGKILL if it is still there after two seconds.
_stop() {
  local pid=$1 i
  kill "$pid" 2>/dev/null || true
  for i in $(seq 40); do _alive "$pid" || break; sleep 0.05; done
  if _alive "$pid"; then kill -KILL "$pid" 2>/dev/null || true; fi
  wait "$pid" 2>/dev/null || true
}

# Ends every process started so far (a desktop and the program on it), the latest first, so that
# another can start.
stop_desktop() {
  local i
  for ((i = ${#_pids[@]} - 1; i >= 0; i--)); do _stop "${_pids[i]}"; done
  _pids=()
}

_cleanup() {
  local i
  trap - USR1
  for ((i = ${#_pids[@]} - 1; i >= 0; i--)); do _stop "${_pids[i]}"; done
  rm -rf "$E2E_TMP"
}
trap _cleanup EXIT

# Milliseconds since the epoch.
now_ms() { local t=${EPOCHREALTIME//[.,]/}; echo $((t / 1000)); }

# Runs the command until it succeeds, up to the seconds given; returns its last status.
await() { # seconds command...
  local until=$(($(now_ms) + $1 * 1000)) status
  shift
  while :; do
    status=0
    "$@" || status=$?
    [ $status = 0 ] && return 0
    [ "$(now_ms)" -lt "$until" ] || return $status
    sleep 0.1
  done
}

# The X clients, each call bounded: one that does not answer in time ends the test.
_bounded() {
  local status=0
  timeout "$X_TIMEOUT" "$@" || status=$?
  [ $status = 124 ] && fail "$* did not answer within $X_TIMEOUT s"
  return $status
}
xdotool() { _bounded xdotool "$@"; }
xwininfo() { _bounded xwininfo "$@"; }
xprop() { _bounded xprop "$@"; }
xdpyinfo() { _bounded xdpyinfo "$@"; }
setxkbmap() { _bounded setxkbmap "$@"; }
import() { _bounded import "$@"; }

# The last lines of a log, indented, to the error output.
_show_log() { # file what
  [ -s "$1" ] || return 0
  echo "$2:" >&"$_stderr"
  tail -n 20 "$1" | sed 's/^/  /' >&"$_stderr"
}

# Moves the pointer from a point of the current window's client area (OX, OY) through the points
# that follow, in steps of about ten pixels: each step by the command given, with the step's point on
# the desktop.
walk_path() { # move x y [x y]...
  local move=$1 x=$2 y=$3 tx ty i steps
  shift 3
  while [ $# -ge 2 ]; do
    tx=$1 ty=$2
    shift 2
    steps=$(((tx - x) * (tx - x) > (ty - y) * (ty - y) ? tx - x : ty - y))
    steps=$(((${steps#-} + 9) / 10))
    [ "$steps" -ge 1 ] || steps=1
    for i in $(seq 1 "$steps"); do
      "$move" $((OX + x + (tx - x) * i / steps)) $((OY + y + (ty - y) * i / steps))
      sleep 0.02
    done
    x=$tx y=$ty
  done
}

# Takes screenshots to the file, with the desktop's shot, until the command, given the file as its first argument, succeeds (it may
# set variables for the caller's message), up to E2E_WAIT seconds: for what a click is to show.
# SHOT_MS is when the last screenshot was begun. Returns the command's last status.
await_shot() { # file command...
  local file=$1
  shift
  _shoot_and() { SHOT_MS=$(now_ms) && shot "$1" && "$2" "$1" "${@:3}"; }
  await "$E2E_WAIT" _shoot_and "$file" "$@"
}

# Starts an X server, Xvfb, of the size given (WIDTHxHEIGHT) on a display number it picks itself, that
# takes only clients with its cookie: XAUTHORITY names the file that holds it, so the test's own clients
# reach the server and no other program of the machine can draw on it. XVFB_DISPLAY is its display
# (":N") and XVFB_PID its pid.
start_xvfb() { # size
  local cookie
  cookie=$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')
  [ ${#cookie} = 32 ] || fail "no cookie for the X server could be made"
  # The server takes every cookie of its file, whatever display the entry names.
  : >"$E2E_TMP/server.xauth"
  : >"$E2E_TMP/xauthority"
  xauth -q -f "$E2E_TMP/server.xauth" add :0 . "$cookie" || fail "xauth could not write the server's cookie"
  exec 3>"$E2E_TMP/display"
  Xvfb -displayfd 3 -auth "$E2E_TMP/server.xauth" -screen 0 "${1}x24" -nolisten tcp -noreset </dev/null \
    >"$E2E_TMP/xvfb.log" 2>&1 {_stderr}>&- &
  XVFB_PID=$!
  _pids+=("$XVFB_PID")
  exec 3>&-
  _display_given() { [ -s "$E2E_TMP/display" ]; }
  await 10 _display_given || { _show_log "$E2E_TMP/xvfb.log" "Xvfb's log"; fail "Xvfb gave no display within 10 s"; }
  XVFB_DISPLAY=":$(head -n 1 "$E2E_TMP/display")"
  XAUTHORITY="$E2E_TMP/xauthority"
  export XAUTHORITY
  xauth -q add "$XVFB_DISPLAY" . "$cookie" || fail "xauth could not write the cookie of $XVFB_DISPLAY"
  await 10 _bounded xdpyinfo -display "$XVFB_DISPLAY" >/dev/null 2>&1 ||
    { _show_log "$E2E_TMP/xvfb.log" "Xvfb's log"; fail "Xvfb on $XVFB_DISPLAY did not answer within 10 s"; }
  ! XAUTHORITY=/dev/null _bounded xdpyinfo -display "$XVFB_DISPLAY" >/dev/null 2>&1 ||
    fail "Xvfb on $XVFB_DISPLAY takes clients without its cookie"
}

# Starts a session bus of the test's own (no program of the machine's session sees the test's, nor
# the test's programs the machine's) and exports its DBUS_SESSION_BUS_ADDRESS.
start_session_bus() {
  dbus-daemon --session --fork --print-address=4 --print-pid=5 4>"$E2E_TMP/bus" 5>"$E2E_TMP/bus.pid" \
    </dev/null >/dev/null 2>"$E2E_TMP/bus.log" {_stderr}>&- || { _show_log "$E2E_TMP/bus.log" "dbus-daemon"; fail "the session bus did not start"; }
  [ -s "$E2E_TMP/bus.pid" ] && _pids+=("$(head -n 1 "$E2E_TMP/bus.pid")")
  await 10 _bus_up || { _show_log "$E2E_TMP/bus.log" "dbus-daemon"; fail "the session bus did not answer within 10 s"; }
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_TMP/bus")
  export DBUS_SESSION_BUS_ADDRESS
}
_bus_up() {
  [ -s "$E2E_TMP/bus" ] && DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_TMP/bus") timeout 5 \
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetId >/dev/null 2>&1
}

# Starts a program; APP_PID is its pid, and what it prints goes to APP_LOG.
APP_LOG="$E2E_TMP/app.log"
start_app() {
  "$@" </dev/null >"$APP_LOG" 2>&1 {_stderr}>&- &
  APP_PID=$!
  _pids+=("$APP_PID")
}

# Clicks the centre of a control given by its rectangle in unscaled pixels (left top width height), with the
# desktop's click_at.
click_rect() { click_at $(($1 + $3 / 2)) $(($2 + $4 / 2)); }

# Sets WIN, OX, OY (the client area's absolute upper-left) and W, H (its size) for a window.
use_window() {
  [ -n "${1:-}" ] || fail "use_window: no window id"
  local info
  info=$(xwininfo -id "$1" 2>&1) || fail "the window $1 is not there: $info"
  WIN=$1
  OX=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  OY=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  W=$(awk '/Width:/ {print $2}' <<<"$info")
  H=$(awk '/Height:/ {print $2}' <<<"$info")
}

# Waits for the program (or the process given) to end, up to 10 s (or the seconds given); its exit
# status in APP_STATUS.
wait_exit() {
  local pid=${1:-$APP_PID}
  await "${2:-10}" _ended "$pid" || { _show_log "$APP_LOG" "the program's output"; fail "the program (pid $pid) did not end within ${2:-10} s"; }
  wait "$pid" && APP_STATUS=0 || APP_STATUS=$?
}
_ended() { ! _alive "$1"; }

# The mapped X11 windows of a process, one id a line.
mapped_windows() {
  local w
  for w in $(xdotool search --pid "$1" 2>/dev/null || true); do
    xwininfo -id "$w" 2>/dev/null | grep -q "Map State: IsViewable" && echo "$w"
  done
  return 0
}
