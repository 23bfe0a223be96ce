#!/usr/bin/env bash
# journey on a real X server: the four stay-at-home things go on a click, the four journey things
# stay, and Выход ends the program.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/clicktoremove.bash"
BINARY=$1
start_desktop
check_click_to_remove journey "255,255,225" 828 603 189 98 "672 544 97 41" "${journey_pictures[@]}"
echo "journey e2e: passed"
