#!/usr/bin/env bash
# workbook's title bars under a window manager: every screen asks for a title bar with no text and no
# buttons (the motif hints' decorations and functions), and openbox, which offers a close all the
# same, shows a blank title. A close from the window manager (asked of openbox as a pager or a
# taskbar asks, _NET_CLOSE_WINDOW, by wmctrl) on screens 2 and 7 ends the program as Exit does: it
# never runs on without a window.
source "$(dirname "$0")/lib.bash"
BINARY=$1
start_desktop

# The motif hints of the current window: title and border only, and no close, minimise or maximise.
bare_title_bar() {
  local hints flags functions decorations
  hints=$(xprop -id "$WIN" _MOTIF_WM_HINTS) || fail "no window $WIN"
  read -r flags functions decorations _ <<<"$(echo "${hints#*= }" | tr -d ',')"
  [ -n "$decorations" ] || fail "screen $1: no motif hints ($hints)"
  ((flags & 1 && flags & 2)) || fail "screen $1: the hints name no functions or no decorations ($hints)"
  ((!(functions & 0x38))) || fail "screen $1: the hints allow a close, minimise or maximise ($hints)"
  ((decorations & 0x8 && !(decorations & 0x70))) ||
    fail "screen $1: the hints ask for a menu or title buttons, or no title ($hints)"
  local name shown
  name=$(xprop -id "$WIN" _NET_WM_NAME)
  shown=$(xprop -id "$WIN" _NET_WM_VISIBLE_NAME)
  [[ ${name#*= } =~ ^\"\ *\"$ ]] || fail "screen $1: the title is $name"
  [[ ${shown#*= } =~ ^\"\ *\"$ ]] || fail "screen $1: openbox shows the title $shown"
  note "screen $1: a bare title bar asked for (${hints#*= }), a blank title shown"
}

# Client sizes of the screens the test goes to.
declare -A sizes=([1]=385x289 [2]=577x458 [7]=577x297)

# Waits for screen n to be the program's one visible window, and makes it the current window.
on_screen() {
  local n=$1
  if [ "$n" = 1 ]; then wait_window; else next_window; fi
  [ "${W}x${H}" = "${sizes[$n]}" ] || fail "expected screen $n (${sizes[$n]}), the visible window is ${W}x${H}"
}

for n in 2 7; do
  start_app "$BINARY"
  on_screen 1
  bare_title_bar 1
  click_rect $((24 * (n - 1))) 0 25 25 # the jump bar's button n
  on_screen "$n"
  bare_title_bar "$n"
  wmctrl -i -c "$WIN"
  wait_exit "$APP_PID" 5
  [ "$APP_STATUS" = 0 ] || fail "screen $n: the program ended with status $APP_STATUS"
  note "screen $n: the window manager's close ended the program"
done
echo "workbook title bar e2e: passed"
