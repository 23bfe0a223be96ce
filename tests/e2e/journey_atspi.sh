#!/usr/bin/env bash
# journey through a screen reader's interface (AT-SPI) on a real X server: the pictures by what they show,
# the four things to leave at home as buttons that go when pressed, and Выход.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/atspi.bash"
screen_reader_test "$1" journey
