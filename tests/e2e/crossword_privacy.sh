#!/usr/bin/env bash
# crossword under strace while a child opens crossword 1, types into its cells, checks it and
# closes the window: no network, nothing written, nothing started.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/privacy.bash"
source "$(dirname "$0")/crossword.bash"
start_desktop
read_controls "$1" # before the program is traced
start_traced "$1"
wait_window
click_at 30 8 # "Кроссворд №1", the first item of the menu bar
M=20          # about the menu bar's height: the cells are large enough to be hit anyway
for cell in crossword1Cell3 crossword1Cell10 crossword1Cell9 crossword1Cell1; do
  click_control "$cell"
  xdotool type --delay 50 "ka"
done
locate crossword1Check
click_rect "$CX" "$CY" "$CW" "$CH" # Проверка
xdotool key alt+F4 # the window's close command, from the window manager
wait_traced
[ "$APP_STATUS" = 0 ] || fail "closing the window ended the program with status $APP_STATUS"
check_privacy crossword
