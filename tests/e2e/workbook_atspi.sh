#!/usr/bin/env bash
# workbook through a screen reader's interface (AT-SPI) on a real X server, played through the
# accessibility interface alone: every screen's tiles, cells, slots, signs and buttons found by role
# and name, every screen solved by their press actions, each "Молодец!" (and screen 1's "Неверно!",
# twice) announced as a notification, Дальше to the next screen, the jump bar by name, and Выход.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/atspi.bash"
screen_reader_test "$1" workbook
