#!/usr/bin/env bash
# wordmaker under strace while a child drags two tiles, shows the word, types into the word list and
# leaves: no network, nothing written, nothing started.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/privacy.bash"
start_desktop
start_traced "$1"
use_window "$(visible_window)"
drag() { # from to, in the client area
  xdotool mousemove --sync $((OX + $1)) $((OY + $2)) && sleep 0.05 && xdotool mousedown 1 && sleep 0.1
  local i
  for i in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --sync $((OX + $1 + ($3 - $1) * i / 8)) $((OY + $2 + ($4 - $2) * i / 8))
    sleep 0.02
  done
  xdotool mouseup 1 && sleep 0.2
}
drag 160 160 300 260 # Л
drag 96 160 360 260  # А
click_rect 121 384 81 41 # СЛОВО
click_rect 624 371 290 182
xdotool type --delay 50 "mir"
click_rect 449 376 137 41 # НОВОЕ СЛОВО
click_rect 800 592 89 41  # ВЫХОД
wait_traced
[ "$APP_STATUS" = 0 ] || fail "ВЫХОД ended the program with status $APP_STATUS"
check_privacy wordmaker
