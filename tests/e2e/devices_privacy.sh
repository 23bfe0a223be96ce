#!/usr/bin/env bash
# devices under strace while a child clicks every picture and leaves: no network, nothing written,
# nothing started.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/privacy.bash"
source "$(dirname "$0")/clicktoremove.bash"
start_desktop
read_table devices
start_traced "$1"
wait_window
click_every_picture_then_exit
wait_traced
[ "$APP_STATUS" = 0 ] || fail "Выход ended the program with status $APP_STATUS"
check_privacy devices
