#!/usr/bin/env bash
# journey on a real X server: the four stay-at-home things go on a click, the four journey things
# stay, and Выход ends the program.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/clicktoremove.bash"
BINARY=$1
start_desktop
check_click_to_remove journey
echo "journey e2e: passed"
