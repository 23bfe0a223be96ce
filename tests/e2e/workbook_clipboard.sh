#!/usr/bin/env bash
# workbook's answer cells, which show the letters the child picks and take no text of their own, under
# the middle button and Ctrl+V while another program owns the selection and the clipboard and never
# answers: the program asks it nothing and goes on at once.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/clipboard.bash"
start_desktop
start_app "$1"
wait_window # screen 1
for how in middle ctrl+v shift+Insert; do
  selection=CLIPBOARD
  [ $how = middle ] && selection=PRIMARY
  start_owner never $selection 8
  if [ $how = middle ]; then
    click_rect 173 132 25 38 # the first cell; it takes no focus
    xdotool click 2
  else
    xdotool key "$how"
  fi
  answers_at_once "a paste ($how) over an answer cell from an owner that never answers"
  ! grep -q '^asked' "$OWNER_LOG" || fail "a paste ($how) over an answer cell asked the owner of $selection"
  stop_owner
done
for f in "${FREEZES[@]}"; do note "$f"; done
echo "workbook clipboard e2e: passed"
