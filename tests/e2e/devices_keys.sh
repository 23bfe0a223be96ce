#!/usr/bin/env bash
# devices on a real X server with the keyboard alone: a stray Space and Return at the start end nothing;
# the arrows and Space take the three vehicles away (the focus goes on from each to the next picture in
# reading order), Tab and Space end it by Выход.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/keys.bash"
source "$(dirname "$0")/clicktoremove.bash"
BINARY=$1
start_desktop
# From the system unit (the first picture in reading order) right past the monitor and the mouse to
# the aeroplane, which hands the focus on to the mouse; down to the taxi, which hands it on to the
# locomotive, the first of the next row.
check_keys_remove devices "Right Right Right space Down space space"
echo "devices keys e2e: passed"
