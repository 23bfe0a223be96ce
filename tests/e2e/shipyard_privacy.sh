#!/usr/bin/env bash
# shipyard under strace while a child drags the mast and a circle about and leaves: no network,
# nothing written, nothing started.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/privacy.bash"
start_desktop
start_traced "$1"
wait_window
drag 396 200 600 300 # the mast
drag 276 140 700 500 # a circle
click_rect 912 652 105 45 # выход
wait_traced
[ "$APP_STATUS" = 0 ] || fail "выход ended the program with status $APP_STATUS"
check_privacy shipyard
