#!/usr/bin/env bash
# workbook under strace while a child solves screen 1, goes on to screen 2, answers it wrong, jumps
# about and leaves: no network, nothing written, nothing started.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/privacy.bash"
start_desktop
start_traced "$1"
wait_window
click_rect 24 128 41 41; click_rect 64 88 41 41; click_rect 24 168 41 41; click_rect 104 128 41 41 # ВОЛК
click_rect 240 256 65 33 # Готово
click_rect 216 256 89 33 # Дальше>>
next_window
click_rect 24 96 41 41   # a letter
click_rect 440 424 65 33 # Готово: wrong
click_rect 48 0 25 25    # to screen 3
next_window
click_rect 24 80 113 41  # a word
click_rect 483 336 65 33 # Выход
wait_traced
[ "$APP_STATUS" = 0 ] || fail "Выход ended the program with status $APP_STATUS"
check_privacy workbook
