#!/usr/bin/env bash
# wordmaker through a screen reader's interface (AT-SPI) on a real X server, played by its actions alone:
# the fourteen letter tiles (named with their places in the row), the three buttons, the word label
# and the word list found by role and name; М, И, Р pressed and СЛОВО: МИР listed and announced;
# НОВОЕ СЛОВО; ВЫХОД pressed.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/atspi.bash"
screen_reader_test "$1" wordmaker
