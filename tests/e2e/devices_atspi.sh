#!/usr/bin/env bash
# devices through a screen reader's interface (AT-SPI) on a real X server: the pictures by what they show,
# the vehicles as buttons that go when pressed, and Выход.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/atspi.bash"
start_desktop
start_accessibility_bus
start_app "$1"
use_window "$(visible_window)"
check_with_screen_reader devices
echo "devices atspi e2e: passed"
