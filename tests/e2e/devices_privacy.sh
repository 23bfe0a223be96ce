#!/usr/bin/env bash
# devices under strace while a child clicks every picture and leaves: no network, nothing written,
# nothing started.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/privacy.bash"
start_desktop
start_traced "$1"
wait_window
for rect in "255 376 209 81" "471 232 137 81" "263 104 233 225" "495 328 233 209" "615 104 161 161" \
  "7 392 225 193" "39 112 193 201"; do
  # shellcheck disable=SC2086 # the rectangle's four numbers, one word each
  click_rect $rect
done
click_rect 727 528 81 41 # Выход
wait_traced
[ "$APP_STATUS" = 0 ] || fail "Выход ended the program with status $APP_STATUS"
check_privacy devices
