#!/usr/bin/env bash
# workbook started again and again on a real X server, with openbox and with no window manager: each
# start must map exactly one screen, screen 1, and draw it whole with its own pixels (the same
# picture every time, with nothing of another screen behind it). Not a test of ./test (a long run):
#
#   bash tests/soak/workbook_starts.bash build/workbook/workbook [STARTS] [openbox|bare]...
#
# STARTS (200) starts on each desktop named (both by default). A start that goes wrong keeps its
# screenshot in E2E_SHOTS and the run goes on; the last line counts them.
source "$(dirname "$0")/../e2e/lib.bash"
BINARY=$(realpath "$1")
STARTS=${2:-200}
shift $(($# < 2 ? $# : 2))
desktops=("${@:-openbox}")
[ $# -gt 0 ] || desktops=(openbox bare)

# A desktop with no window manager: the X server alone.
start_bare() {
  start_xvfb 1280x1024
  export DISPLAY=$XVFB_DISPLAY
  export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
  mkdir -p "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  unset QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS
}

bad=0
for desktop in "${desktops[@]}"; do
  if [ "$desktop" = bare ]; then start_bare; else start_desktop; fi
  reference=
  for i in $(seq "$STARTS"); do
    start_app "$BINARY"
    wait_window
    sleep 0.5 # a second screen mapped late would show by now
    _visible
    size=$(xwininfo -id "$WIN" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
    import -window "$WIN" "$E2E_TMP/start.png"
    problem=
    [ "${#VISIBLE[@]}" = 1 ] || problem="${#VISIBLE[@]} windows mapped"
    [ "$size" = 385x289 ] || problem="${problem:+$problem, }the window is $size, not screen 1's 385x289"
    if [ -z "$reference" ]; then
      reference="$E2E_SHOTS/starts-$desktop-reference.png"
      cp "$E2E_TMP/start.png" "$reference"
    else
      differ=$(compare -metric AE "$reference" "$E2E_TMP/start.png" null: 2>&1 || true)
      [ "$differ" = 0 ] || problem="${problem:+$problem, }$differ pixels differ from the first start's"
    fi
    if [ -n "$problem" ]; then
      bad=$((bad + 1))
      cp "$E2E_TMP/start.png" "$E2E_SHOTS/starts-$desktop-$i.png"
      shot "$E2E_SHOTS/starts-$desktop-$i-screen.png"
      echo "$desktop start $i: $problem"
    fi
    _stop "$APP_PID"
    unset '_pids[${#_pids[@]}-1]'
  done
  echo "$desktop: $STARTS starts"
  stop_desktop
done
echo "starts: $bad of $((STARTS * ${#desktops[@]})) went wrong"
[ "$bad" = 0 ]
