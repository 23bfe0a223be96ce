#!/usr/bin/env bash
# workbook through a screen reader's interface (AT-SPI) on a real X server: played through the
# accessibility interface alone: screen 1 to Молодец! by pressing В, О, Л, К and Готово, every screen's
# tiles, cells, slots, signs and buttons found by role and name, and Выход.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/atspi.bash"
screen_reader_test "$1" workbook
