#!/usr/bin/env bash
# wordmaker's word list on a fresh X server, where no program owns the clipboard or the selection: the
# middle button, Ctrl+V and Shift+Insert paste nothing, and the program runs on (Qt 6.4's own text box
# crashes there), with the list as it was; ВЫХОД then ends it.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/fit.bash"
source "$(dirname "$0")/places.bash"
read_places "$1"
at wordList
list=("$L" "$T" "$PW" "$PH")
at exitButton
exit_button=("$L" "$T" "$PW" "$PH")
S=1 # the window at factor 1
start_desktop
setxkbmap -layout us,ru
start_app "$1"
wait_window

# The word list's place in the window, shot to the file.
shoot_list() { import -window "$WIN" -crop "${list[2]}x${list[3]}+${list[0]}+${list[1]}" +repage "$1"; }
still_runs() { # what
  sleep 0.5
  _alive "$APP_PID" || { wait "$APP_PID" && APP_STATUS=0 || APP_STATUS=$?; _show_log "$APP_LOG" "the program's output"; fail "$1 ended the program (status $APP_STATUS)"; }
}

# How many pixels of two shots of the list differ (the text cursor may blink between them).
differ() { compare -metric AE -fuzz 10% "$1" "$2" null: 2>&1 || true; }

click_rect "${list[@]}"
shoot_list "$E2E_TMP/empty.png"
xdotool key Cyrillic_ka Cyrillic_o Cyrillic_te
# The list once the word shows in it: off the empty list, and the same in two shots in a row.
typed() {
  shoot_list "$E2E_TMP/before.png"
  off=$(differ "$E2E_TMP/empty.png" "$E2E_TMP/before.png")
  same=$(if [ -e "$E2E_TMP/last.png" ]; then differ "$E2E_TMP/last.png" "$E2E_TMP/before.png"; else echo 99999; fi)
  cp "$E2E_TMP/before.png" "$E2E_TMP/last.png"
  [ "$off" -gt 60 ] && [ "$same" -le 60 ]
}
await "$E2E_WAIT" typed || fail "the word typed into the list did not show ($off pixels off the empty list)"
xdotool click 2
still_runs "the middle button"
xdotool key ctrl+v
still_runs "Ctrl+V"
xdotool key shift+Insert
still_runs "Shift+Insert"
shoot_list "$E2E_TMP/after.png"
# A few pixels may differ, no letter.
differing=$(differ "$E2E_TMP/before.png" "$E2E_TMP/after.png")
[ "$differing" -le 60 ] || fail "the word list changed: $differing pixels differ"
note "nothing pasted, the word list as it was ($differing pixels differ)"

exit_by wordmaker ВЫХОД "${exit_button[@]}"
echo "wordmaker paste e2e: passed"
