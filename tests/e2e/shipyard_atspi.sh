#!/usr/bin/env bash
# shipyard through a screen reader's interface (AT-SPI) on a real X server: the nine ship parts by what
# they show and the exit button found by role and name; выход pressed.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/atspi.bash"
start_desktop
start_accessibility_bus
start_app "$1"
use_window "$(visible_window)"
check_with_screen_reader shipyard
echo "shipyard atspi e2e: passed"
