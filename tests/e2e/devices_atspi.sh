#!/usr/bin/env bash
# devices through a screen reader's interface (AT-SPI) on a real X server, played by its actions alone:
# every picture a button named by what it shows, all pressed; the vehicles go, and Выход.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/atspi.bash"
screen_reader_test "$1" devices
