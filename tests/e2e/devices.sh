#!/usr/bin/env bash
# devices on a real X server: the three vehicles go on a click, the four computer parts stay, and
# Выход ends the program.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/clicktoremove.bash"
BINARY=$1
start_desktop
check_click_to_remove devices "0,255,0" 823 607 195 103 "727 528 81 41" "${devices_pictures[@]}"
echo "devices e2e: passed"
