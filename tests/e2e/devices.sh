#!/usr/bin/env bash
# devices on a real X server: the three vehicles go on a click, the four computer parts stay, and
# Выход ends the program.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/clicktoremove.bash"
BINARY=$1
start_desktop
check_click_to_remove devices
echo "devices e2e: passed"
