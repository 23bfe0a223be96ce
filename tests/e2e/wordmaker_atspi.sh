#!/usr/bin/env bash
# wordmaker through a screen reader's interface (AT-SPI) on a real X server: the fourteen letter tiles,
# the three buttons, the word label and the word list found by role and name; ВЫХОД pressed.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/atspi.bash"
screen_reader_test "$1" wordmaker
