#!/usr/bin/env bash
# wordmaker on a real X server: the window opens maximized, tiles dragged with the button held land
# with their top-left corner 50 pixels up and left of the pointer, Esc ends a drag where it is,
# "СЛОВО" shows the word and lists it, "НОВОЕ СЛОВО" puts the tiles back, "ВЫХОД" ends the program.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/places.bash"
read_places "$1"
start_desktop
start_app "$1"
wait_window
[ "$W" -ge 1000 ] && [ "$H" -ge 700 ] || fail "the window is not maximized: client area ${W}x${H}"
note "maximized: client area ${W}x${H}"

ground="185,209,234" # paleBlue
green="0,128,0"      # the tile Л
blue="0,0,255"       # the tile Я, and the letters of the label and the list

# Л to the pointer at 300,260: its corner at 250,210
at tileL
home_l=("$L" "$T" "$PW" "$PH") inside_l=($((L + 1)) $((T + 1)) $((PW - 2)) $((PH - 2)))
press_and_move "$CX" "$CY" 300 260
release
# Я along the ground to 600,260: at 550,210
at tileYa
press_and_move "$CX" "$CY" 700 240 600 260
release
# О to 420,260, then Esc: moving on leaves it at 370,210
at tileO
press_and_move "$CX" "$CY" 420 260
xdotool key Escape
sleep 0.2
xdotool mousemove --sync $((OX + 480)) $((OY + 270)) # the button is still held, the drag is over
sleep 0.1
release

dragged() {
  [ "$(count_colour "$1" "$green" 250 210 49 49)" -gt 1500 ] || { wrong="Л is not at 250,210"; return 1; }
  [ "$(count_colour "$1" "$ground" "${inside_l[@]}")" -gt 1500 ] ||
    { wrong="Л's place in the row is not empty"; return 1; }
  [ "$(count_colour "$1" "$blue" 550 210 49 49)" -gt 1000 ] || { wrong="Я is not at 550,210"; return 1; }
  [ "$(count_colour "$1" "128,0,128" 370 210 49 49)" -gt 1500 ] || { wrong="О is not at 370,210 after Esc"; return 1; }
}
await_shot "$E2E_TMP/dragged.png" dragged || fail "$wrong"
note "tiles dragged to their places; Esc left О where it was"

at wordButton
click_rect "$L" "$T" "$PW" "$PH" # СЛОВО
at wordLabel
label_at=("$L" "$T" 120 40)
at wordList
line1_at=($((L + 4)) $((T + 3)) 250 14) line2_at=($((L + 4)) $((T + 19)) 250 16)
word_shown() {
  label=$(count_colour "$1" "$blue" "${label_at[@]}")
  line1=$(count_colour "$1" "$blue" "${line1_at[@]}")
  line2=$(count_colour "$1" "$blue" "${line2_at[@]}")
  [ "$label" -gt 30 ] && [ "$line1" = 0 ] && [ "$line2" -gt 20 ]
}
await_shot "$E2E_TMP/word.png" word_shown || true
[ "$label" -gt 30 ] || fail "the word label shows nothing ($label blue pixels)"
[ "$line1" = 0 ] && [ "$line2" -gt 20 ] || fail "the word is not on the list's second line ($line1, $line2 blue pixels)"
note "СЛОВО: the label shows the word ($label blue pixels), the list has it on line 2"
import -window "$WIN" "$E2E_SHOTS/wordmaker-word.png"

at newWordButton
click_rect "$L" "$T" "$PW" "$PH" # НОВОЕ СЛОВО
at tileYa
home_ya=("$L" "$T" "$PW" "$PH")
new_word() {
  [ "$(count_colour "$1" "$green" "${home_l[@]}")" -gt 1500 ] || { wrong="Л is not back in the row"; return 1; }
  [ "$(count_colour "$1" "$blue" "${home_ya[@]}")" -gt 1000 ] || { wrong="Я is not back in the row"; return 1; }
  [ "$(count_colour "$1" "$blue" "${label_at[@]}")" = 0 ] || { wrong="the word label is not empty"; return 1; }
  [ "$(count_colour "$1" "$blue" "${line2_at[@]}")" -gt 20 ] || { wrong="the list lost its word"; return 1; }
}
await_shot "$E2E_TMP/new.png" new_word || fail "$wrong"
note "НОВОЕ СЛОВО: tiles back, label empty, list kept"

at exitButton
click_rect "$L" "$T" "$PW" "$PH" # ВЫХОД
wait_exit
[ "$APP_STATUS" = 0 ] || fail "ВЫХОД ended the program with status $APP_STATUS"
note "ВЫХОД: status 0"
echo "wordmaker e2e: passed"
