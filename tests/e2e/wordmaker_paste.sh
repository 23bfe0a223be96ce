#!/usr/bin/env bash
# wordmaker's word list on a fresh X server, where no program owns the clipboard or the selection: the
# middle button, Ctrl+V and Shift+Insert paste nothing, and the program runs on (Qt 6.4's own text box
# crashes there), with the list as it was; ВЫХОД then ends it.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/fit.bash"
S=1 # the window as its layout is
start_desktop
setxkbmap -layout us,ru
start_app "$1"
wait_window

# The word list's place in the window (layout 624,371 290 x 182), shot to the file.
shoot_list() { import -window "$WIN" -crop 290x182+624+371 +repage "$1"; }
still_runs() { # what
  sleep 0.5
  _alive "$APP_PID" || { wait "$APP_PID" && APP_STATUS=0 || APP_STATUS=$?; _show_log "$APP_LOG" "the program's output"; fail "$1 ended the program (status $APP_STATUS)"; }
}

click_rect 624 371 290 182
xdotool key Cyrillic_ka Cyrillic_o Cyrillic_te
sleep 0.5
shoot_list "$E2E_TMP/before.png"
xdotool click 2
still_runs "the middle button"
xdotool key ctrl+v
still_runs "Ctrl+V"
xdotool key shift+Insert
still_runs "Shift+Insert"
shoot_list "$E2E_TMP/after.png"
# The text cursor may blink between the shots: a few pixels may differ, no letter.
differing=$(compare -metric AE -fuzz 10% "$E2E_TMP/before.png" "$E2E_TMP/after.png" null: 2>&1 || true)
[ "$differing" -le 60 ] || fail "the word list changed: $differing pixels differ"
note "nothing pasted, the word list as it was ($differing pixels differ)"

exit_by wordmaker ВЫХОД 800 592 89 41
echo "wordmaker paste e2e: passed"
