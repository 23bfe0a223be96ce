#!/usr/bin/env bash
# crossword under strace while a child opens crossword 1, types into its cells, checks it and
# closes the window: no network, nothing written, nothing started.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/privacy.bash"
start_desktop
start_traced "$1"
wait_window
click_at 30 8 # "Кроссворд №1", the first item of the menu bar
M=20          # about the menu bar's height: the cells are large enough to be hit anyway
for cell in "352 72" "384 72" "416 72" "192 264"; do
  read -r l t <<<"$cell"
  click_at $((56 + l + 16)) $((M + 8 + t + 16))
  xdotool type --delay 50 "ka"
done
click_rect $((56 + 408)) $((M + 8 + 296)) 121 41 # Проверка
xdotool key alt+F4 # the window's close command, from the window manager
wait_traced
[ "$APP_STATUS" = 0 ] || fail "closing the window ended the program with status $APP_STATUS"
check_privacy crossword
