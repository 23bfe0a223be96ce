# Shared by the end-to-end tests: a real X server (Xvfb) with openbox and a session bus of its own,
# the real binaries started on it, xdotool clicks at layout coordinates, and pixels read from
# screenshots. Every process started here is ended when the test ends.
set -euo pipefail

E2E_TMP=$(mktemp -d)
E2E_SHOTS=${E2E_SHOTS:-$E2E_TMP}
mkdir -p "$E2E_SHOTS"
_pids=()

_cleanup() {
  local p
  for p in "${_pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${_pids[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -rf "$E2E_TMP"
}
trap _cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
note() { echo "-- $*"; }

# Starts Xvfb (on a display number it picks itself), a session bus and openbox.
start_desktop() {
  local size=${1:-1280x1024}
  exec 3>"$E2E_TMP/display"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset </dev/null >"$E2E_TMP/xvfb.log" 2>&1 &
  _pids+=($!)
  local i
  for i in $(seq 100); do [ -s "$E2E_TMP/display" ] && break; sleep 0.05; done
  exec 3>&-
  export DISPLAY=":$(cat "$E2E_TMP/display")"
  dbus-daemon --session --fork --print-address=4 --print-pid=5 4>"$E2E_TMP/bus" 5>"$E2E_TMP/bus.pid" \
    </dev/null >/dev/null 2>&1
  export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_TMP/bus")
  _pids+=("$(head -n 1 "$E2E_TMP/bus.pid")")
  # openbox with its own settings and nothing started at its start
  mkdir -p "$E2E_TMP/config/openbox"
  : >"$E2E_TMP/config/openbox/autostart"
  XDG_CONFIG_HOME="$E2E_TMP/config" openbox --sm-disable </dev/null >"$E2E_TMP/openbox.log" 2>&1 &
  _pids+=($!)
  # openbox is ready once it manages a window of ours: a small probe window, mapped through it
  for i in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break; sleep 0.05; done
  local probe ready=0
  for i in 1 2 3 4 5; do
    xev -name e2e-probe -geometry 10x10+0+0 </dev/null >/dev/null 2>&1 &
    probe=$!
    local j w
    for j in $(seq 20); do
      for w in $(xdotool search --name '^e2e-probe$' 2>/dev/null || true); do
        xwininfo -id "$w" 2>/dev/null | grep -q "Map State: IsViewable" && ready=1
      done
      [ $ready = 1 ] && break
      sleep 0.05
    done
    kill "$probe" 2>/dev/null || true
    wait "$probe" 2>/dev/null || true
    [ $ready = 1 ] && break
  done
  [ $ready = 1 ] || fail "openbox does not map windows"
  export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  unset QT_QPA_PLATFORM
}

# Starts a program; APP_PID is its pid.
start_app() {
  "$@" </dev/null >"$E2E_TMP/app.log" 2>&1 &
  APP_PID=$!
  _pids+=("$APP_PID")
}

# The program's mapped top-level windows, one id a line.
visible_windows() {
  local w
  for w in $(xdotool search --pid "$APP_PID" 2>/dev/null || true); do
    xwininfo -id "$w" 2>/dev/null | grep -q "Map State: IsViewable" && echo "$w"
  done
  return 0
}

visible_count() { visible_windows | grep -c . || true; }

# The program's one visible window (waits up to 10 s for it); prints its id.
visible_window() {
  local i ids
  for i in $(seq 100); do
    ids=$(visible_windows)
    if [ "$(echo "$ids" | grep -c .)" = 1 ]; then
      sleep 0.3 # let it finish its first paint
      echo "$ids"
      return 0
    fi
    sleep 0.1
  done
  cat "$E2E_TMP/app.log" >&2; for w in $(xdotool search --pid "$APP_PID"); do xwininfo -id $w | grep -E "Map State|xwininfo" >&2; done; fail "expected one visible window of pid $APP_PID, found: ${ids:-none}"
}

# Sets WIN, OX, OY (client area's absolute upper-left) and W, H (client size) for a window.
use_window() {
  WIN=$1
  local info
  info=$(xwininfo -id "$WIN")
  OX=$(echo "$info" | awk '/Absolute upper-left X/ {print $4}')
  OY=$(echo "$info" | awk '/Absolute upper-left Y/ {print $4}')
  W=$(echo "$info" | awk '/Width:/ {print $2}')
  H=$(echo "$info" | awk '/Height:/ {print $2}')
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

# Clicks the centre of a control given by its layout rectangle: left top width height.
click_rect() { click_at $(($1 + $3 / 2)) $(($2 + $4 / 2)); }

# Presses at a point of the client area, moves through the points that follow in steps of about
# ten pixels, and stays pressed: release with `xdotool mouseup 1`.
press_and_move() {
  local x=$1 y=$2 tx ty i steps
  shift 2
  xdotool mousemove --sync $((OX + x)) $((OY + y))
  sleep 0.05
  xdotool mousedown 1
  sleep 0.1
  while [ $# -ge 2 ]; do
    tx=$1 ty=$2
    shift 2
    steps=$(((tx - x) * (tx - x) > (ty - y) * (ty - y) ? tx - x : ty - y))
    steps=$(((${steps#-} + 9) / 10))
    [ "$steps" -ge 1 ] || steps=1
    for i in $(seq 1 "$steps"); do
      xdotool mousemove --sync $((OX + x + (tx - x) * i / steps)) $((OY + y + (ty - y) * i / steps))
      sleep 0.02
    done
    x=$tx y=$ty
  done
  sleep 0.1
}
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

# The colour of one pixel of a screenshot, at client coordinates of the current window: "r,g,b".
pixel() {
  convert "$1" -crop "1x1+$((OX + $2))+$((OY + $3))" -depth 8 -format '%[fx:int(255*r+.5)],%[fx:int(255*g+.5)],%[fx:int(255*b+.5)]' info:
}

# How many pixels of the colour "r,g,b" lie in a rectangle (client coordinates: left top width height).
count_colour() {
  local file=$1 r g b
  IFS=, read -r r g b <<<"$2"
  convert "$file" -crop "$5x$6+$((OX + $3))+$((OY + $4))" +repage -alpha off \
    -fx "abs(r*255-$r)<0.5 && abs(g*255-$g)<0.5 && abs(b*255-$b)<0.5" -format '%[fx:int(mean*w*h+0.5)]' info:
}

# Waits for the program (or the process given) to end, up to 10 s (or the seconds given); its exit
# status in APP_STATUS.
wait_exit() {
  local pid=${1:-$APP_PID} i
  for i in $(seq $((${2:-10} * 20))); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid" && APP_STATUS=0 || APP_STATUS=$?
      return 0
    fi
    sleep 0.05
  done
  fail "the program did not end"
}
