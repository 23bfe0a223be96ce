#!/usr/bin/env bash
# crossword through a screen reader's interface (AT-SPI) on a real X server: the menu items, both
# crosswords' cells by word and place, their number tiles and Проверка found by role and name; Выход
# pressed from the menu.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/atspi.bash"
screen_reader_test "$1" crossword
