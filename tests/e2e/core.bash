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

# Waits for the program (or the process given) to end, up to 10 s (or the seconds given); its exit
# status in APP_STATUS.
wait_exit() {
  local pid=${1:-$APP_PID}
  await "${2:-10}" _ended "$pid" || { _show_log "$E2E_TMP/app.log" "the program's output"; fail "the program (pid $pid) did not end within ${2:-10} s"; }
  wait "$pid" && APP_STATUS=0 || APP_STATUS=$?
}
_ended() { ! _alive "$1"; }
