#!/usr/bin/env bash
# journey under strace while a child clicks every picture and leaves: no network, nothing written,
# nothing started.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/privacy.bash"
start_desktop
start_traced "$1"
wait_window
for rect in "16 128 169 145" "416 64 177 209" "624 88 153 97" "240 392 185 137" "456 352 193 201" \
  "208 176 177 177" "648 240 113 105" "16 328 185 185"; do
  # shellcheck disable=SC2086 # the rectangle's four numbers, one word each
  click_rect $rect
done
click_rect 672 544 97 41 # Выход
wait_traced
[ "$APP_STATUS" = 0 ] || fail "Выход ended the program with status $APP_STATUS"
check_privacy journey
