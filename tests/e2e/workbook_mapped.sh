#!/usr/bin/env bash
# workbook under openbox always shows one screen. openbox keeps a minimise button on the title bar
# that the screens ask to be without ("dont let mwm hints kill any buttons"), and with no taskbar in
# the session a screen minimised there had no way back: all ten screens unmapped, the program idle,
# Exit out of reach. A click on that button on screen 1 and on screen 7 must bring the screen straight
# back. And the moves between screens as fast as a child makes them (jumps, double and triple clicks
# on the jump bar, Space held on a jump button, each move hiding one screen while openbox still
# handles the last) must always end with one screen mapped.
source "$(dirname "$0")/lib.bash"
BINARY=$1

sizes=(- 385x289 577x458 550x369 537x361 542x362 538x361 577x297 573x298 574x297 774x413)

# Exactly one screen mapped within a second (the one of that size, when given), and still one a
# moment later; it becomes the current window.
one_screen() { # what [size]
  local i
  for i in 1 2; do
    await 1 _the_screen "${2:-}" || {
      _report_windows
      fail "$1: ${#VISIBLE[@]} screens mapped${2:+ (none of them $2)} a second later${VISIBLE:+ (${VISIBLE[*]})}"
    }
    sleep 0.2
  done
  use_window "${VISIBLE[0]}"
}
_the_screen() {
  _visible
  [ "${#VISIBLE[@]}" = 1 ] || return 1
  [ -z "$1" ] || [ "$(xwininfo -id "${VISIBLE[0]}" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')" = "$1" ]
}

# The title bar's minimise button (openbox's theme draws it 44 pixels left of the frame's right edge,
# in the middle of the 20-pixel title bar), clicked; the screen has to come back by itself.
minimise() { # screen
  local size=${W}x$H window=$WIN
  xev -id "$window" -event structure -event property >"$E2E_TMP/xev.log" 2>&1 {_stderr}>&- &
  local watcher=$!
  # xev watches once it reports a property set on the window after it started
  _xev_watches() {
    xprop -id "$window" -f _E2E_PROBE 8s -set _E2E_PROBE "$1"
    grep -q "_E2E_PROBE" "$E2E_TMP/xev.log"
  }
  await "$E2E_WAIT" _xev_watches "$1" || fail "xev did not watch screen $1's window within $E2E_WAIT s"
  xdotool mousemove --sync $((OX + W + 1 - 44)) $((OY - 10))
  xdotool click 1
  one_screen "screen $1, minimised on its title bar" "$size"
  _unmapped() { grep -q '^UnmapNotify' "$E2E_TMP/xev.log"; }
  await "$E2E_WAIT" _unmapped || fail "screen $1: the click missed the minimise button (the window was never unmapped)"
  kill "$watcher" 2>/dev/null || true
  wait "$watcher" 2>/dev/null || true
  [ "$WIN" = "$window" ] || fail "screen $1: another window came back"
  xprop -id "$WIN" WM_STATE | grep -q 'Normal' || fail "screen $1: $(xprop -id "$WIN" WM_STATE)"
  note "screen $1: minimised on its title bar, back at once"
}

start_desktop
start_app "$BINARY"
wait_window
one_screen "at the start" "${sizes[1]}"
minimise 1
click_rect 144 0 25 25 # the jump bar's 7
one_screen "a jump to screen 7" "${sizes[7]}"
minimise 7

# Double and triple clicks on the jump bar: the second click lands while the next screen is being
# mapped, on it or on the desktop.
for k in 2 10 4 1 9 3; do
  x=$((24 * (k - 1) + 12))
  xdotool mousemove --sync $((OX + x)) $((OY + 12))
  xdotool click --repeat $((2 + k % 2)) --delay 40 1
  one_screen "a double click on the jump bar's $k"
done

# Space on a jump button with the focus, again and again: each press moves to another screen, whose
# first button takes the focus.
click_rect 24 0 25 25
one_screen "a jump to screen 2" "${sizes[2]}"
xdotool key --delay 30 Tab Tab
for i in $(seq 20); do xdotool key --delay 15 space; done
one_screen "Space pressed on the jump bar twenty times"

# And the program still answers: the window manager's close ends it as Exit does.
wmctrl -i -c "$WIN"
wait_exit
[ "$APP_STATUS" = 0 ] || fail "the window manager's close ended the program with status $APP_STATUS"
echo "workbook mapped e2e: passed"
