#!/usr/bin/env bash
# crossword through a screen reader's interface (AT-SPI) on a real X server, played by its actions and
# texts alone: the menu items, both crosswords' cells by word and place, their number tiles and
# Проверка found by role and name; each crossword filled in and checked ("Все клетки верны" announced),
# a wrong letter checked ("Неверных клеток: 1" announced, its cell described as purple), Очистка, and
# Выход from the menu.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/atspi.bash"
screen_reader_test "$1" crossword
