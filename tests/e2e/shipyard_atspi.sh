#!/usr/bin/env bash
# shipyard through a screen reader's interface (AT-SPI) on a real X server: the nine ship parts by what
# they show and the exit button found by role and name; выход pressed.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/atspi.bash"
screen_reader_test "$1" shipyard
