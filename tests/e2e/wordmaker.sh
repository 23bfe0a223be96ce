#!/usr/bin/env bash
# wordmaker on a real X server: the window opens maximized, tiles dragged with the button held land
# with their top-left corner 50 pixels up and left of the pointer, Esc ends a drag where it is,
# "СЛОВО" shows the word and lists it, "НОВОЕ СЛОВО" puts the tiles back, "ВЫХОД" ends the program.
source "$(dirname "$0")/lib.bash"
start_desktop
start_app "$1"
wait_window
[ "$W" -ge 1000 ] && [ "$H" -ge 700 ] || fail "the window is not maximized: client area ${W}x${H}"
note "maximized: client area ${W}x${H}"

ground="185,209,234" # clGradientActiveCaption
green="0,128,0"      # the tile Л
blue="0,0,255"       # the tile Я, and the letters of the label and the list

# Л (136,136) to the pointer at 300,260: its corner at 250,210
press_and_move 160 160 300 260
release
# Я (904,136) along the ground to 600,260: at 550,210
press_and_move 928 160 700 240 600 260
release
# О (264,136) to 420,260, then Esc: moving on leaves it at 370,210
press_and_move 288 160 420 260
xdotool key Escape
sleep 0.2
xdotool mousemove --sync $((OX + 480)) $((OY + 270)) # the button is still held, the drag is over
sleep 0.1
release

dragged() {
  [ "$(count_colour "$1" "$green" 250 210 49 49)" -gt 1500 ] || { wrong="Л is not at 250,210"; return 1; }
  [ "$(count_colour "$1" "$ground" 137 137 47 47)" -gt 1500 ] || { wrong="Л's place in the row is not empty"; return 1; }
  [ "$(count_colour "$1" "$blue" 550 210 49 49)" -gt 1000 ] || { wrong="Я is not at 550,210"; return 1; }
  [ "$(count_colour "$1" "128,0,128" 370 210 49 49)" -gt 1500 ] || { wrong="О is not at 370,210 after Esc"; return 1; }
}
await_shot "$E2E_TMP/dragged.png" dragged || fail "$wrong"
note "tiles dragged to their places; Esc left О where it was"

click_rect 121 384 81 41 # СЛОВО
word_shown() {
  label=$(count_colour "$1" "$blue" 257 392 120 40)
  line1=$(count_colour "$1" "$blue" 628 374 250 14)
  line2=$(count_colour "$1" "$blue" 628 390 250 16)
  [ "$label" -gt 30 ] && [ "$line1" = 0 ] && [ "$line2" -gt 20 ]
}
await_shot "$E2E_TMP/word.png" word_shown || true
[ "$label" -gt 30 ] || fail "the word label shows nothing ($label blue pixels)"
[ "$line1" = 0 ] && [ "$line2" -gt 20 ] || fail "the word is not on the list's second line ($line1, $line2 blue pixels)"
note "СЛОВО: the label shows the word ($label blue pixels), the list has it on line 2"
import -window "$WIN" "$E2E_SHOTS/wordmaker-word.png"

click_rect 449 376 137 41 # НОВОЕ СЛОВО
new_word() {
  [ "$(count_colour "$1" "$green" 136 136 49 49)" -gt 1500 ] || { wrong="Л is not back in the row"; return 1; }
  [ "$(count_colour "$1" "$blue" 904 136 49 49)" -gt 1000 ] || { wrong="Я is not back in the row"; return 1; }
  [ "$(count_colour "$1" "$blue" 257 392 120 40)" = 0 ] || { wrong="the word label is not empty"; return 1; }
  [ "$(count_colour "$1" "$blue" 628 390 250 16)" -gt 20 ] || { wrong="the list lost its word"; return 1; }
}
await_shot "$E2E_TMP/new.png" new_word || fail "$wrong"
note "НОВОЕ СЛОВО: tiles back, label empty, list kept"

click_rect 800 592 89 41 # ВЫХОД
wait_exit
[ "$APP_STATUS" = 0 ] || fail "ВЫХОД ended the program with status $APP_STATUS"
note "ВЫХОД: status 0"
echo "wordmaker e2e: passed"
