#!/usr/bin/env bash
# journey on a real X server with the keyboard alone: a stray Space and Return at the start end nothing
# (they land on the globe, the first picture in reading order); the arrows and Space take the four
# things that stay at home away, Tab and Space end it by Выход.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/keys.bash"
source "$(dirname "$0")/clicktoremove.bash"
BINARY=$1
start_desktop
# From the globe right to the book and compass, which hands the focus on in reading order to the
# telephone, then to the treasure map; right past the globe to the alarm clock, which hands it on to
# the pile of books.
check_keys_remove journey "Right space space Right Right space space"
echo "journey keys e2e: passed"
