#!/usr/bin/env bash
# wordmaker on a real X server with the keyboard alone: a stray Space and Return at the start end
# nothing, ВЫХОД is the last stop of Tab; then МИР made with the arrows along the tile row and Space,
# "СЛОВО" by Tab and Space shows it and lists it, "НОВОЕ СЛОВО" empties the label, ВЫХОД ends it.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/keys.bash"
source "$(dirname "$0")/places.bash"
read_places "$1"
at tileL
tile_l=("$L" "$T" "$PW" "$PH")
at wordLabel
label_at=("$L" "$T" 120 40)
at wordList
line1_at=($((L + 4)) $((T + 3)) 250 14) line2_at=($((L + 4)) $((T + 19)) 250 16)
start_desktop

stray_keys_end_nothing "$1"
press Tab Tab Tab Tab Return # СЛОВО, НОВОЕ СЛОВО, the word list, ВЫХОД
keys_ended_it "ВЫХОД by Tab and Return"

start_app "$1"
wait_window
await_focus
KEYS=0
blue="0,0,255" # the word label's and the list's letters
# А is the first tile: М is the 8th, И the 6th, Р the 5th. The tiles stay in their row.
press_times 7 Right
press space Left Left space Left space
press Tab space # СЛОВО
shown() {
  label=$(count_colour "$1" "$blue" "${label_at[@]}")
  line1=$(count_colour "$1" "$blue" "${line1_at[@]}")
  line2=$(count_colour "$1" "$blue" "${line2_at[@]}")
  [ "$label" -gt 30 ] && [ "$line1" = 0 ] && [ "$line2" -gt 20 ] &&
    [ "$(count_colour "$1" "0,128,0" "${tile_l[@]}")" -gt 1500 ] # Л still in its place
}
await_shot "$E2E_TMP/word.png" shown || fail "СЛОВО by the keys: label $label, list lines $line1 and $line2 blue pixels"
import -window "$WIN" "$E2E_SHOTS/wordmaker-keys-word.png"
note "МИР shown and listed with $KEYS keys"
press Tab space # НОВОЕ СЛОВО
emptied() {
  [ "$(count_colour "$1" "$blue" "${label_at[@]}")" = 0 ] && [ "$(count_colour "$1" "$blue" "${line2_at[@]}")" -gt 20 ]
}
await_shot "$E2E_TMP/new.png" emptied || fail "НОВОЕ СЛОВО by the keys did not empty the label"
press Tab Tab space # the word list, ВЫХОД
keys_ended_it "ВЫХОД by Tab and Space"
echo "wordmaker keys e2e: passed ($KEYS keys)"
