#!/usr/bin/env bash
# crossword through a screen reader's interface (AT-SPI) on a real X server: the menu items, both
# crosswords' cells by word and place, their number tiles and Проверка found by role and name; Выход
# pressed from the menu.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/atspi.bash"
start_desktop
start_accessibility_bus
start_app "$1"
use_window "$(visible_window)"
check_with_screen_reader crossword
echo "crossword atspi e2e: passed"
