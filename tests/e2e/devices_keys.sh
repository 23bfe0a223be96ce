#!/usr/bin/env bash
# devices on a real X server with the keyboard alone: a stray Space and Return at the start end nothing;
# the arrows and Space take the three vehicles away (the focus goes on from each to the next picture),
# Tab and Space end it by Выход.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/keys.bash"
source "$(dirname "$0")/clicktoremove.bash"
BINARY=$1
start_desktop
# From the keyboard (the first picture): right to the taxi, which goes, then the aeroplane and the
# locomotive, which have the focus in their turn.
check_keys_remove devices "0,255,0" "Right space space space" "${devices_pictures[@]}"
echo "devices keys e2e: passed"
