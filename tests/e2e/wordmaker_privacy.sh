#!/usr/bin/env bash
# wordmaker under strace while a child drags two tiles, shows the word, types into the word list and
# leaves: no network, nothing written, nothing started.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/privacy.bash"
start_desktop
start_traced "$1"
wait_window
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
