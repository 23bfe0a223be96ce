#!/usr/bin/env bash
# journey on a real X server with the keyboard alone: a stray Space and Return at the start end nothing
# (the Space takes the telephone, the first picture, away); the arrows and Space take the four things
# that stay at home away, Tab and Space end it by Выход.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/keys.bash"
source "$(dirname "$0")/clicktoremove.bash"
BINARY=$1
start_desktop
# The telephone (the first picture), right to the book and compass, on to the alarm clock, which
# hands the focus on to the pile of books.
check_keys_remove journey "255,255,225" "space Right space Right Up Right space space" "${journey_pictures[@]}"
echo "journey keys e2e: passed"
