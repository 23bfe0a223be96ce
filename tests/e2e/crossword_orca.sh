#!/usr/bin/env bash
# crossword with a real screen reader: Orca on the test's desktop, the child with the keys alone. The
# squares are spoken by crossword, word and letter as Tab reaches them; Проверка's result, which the
# screen shows only as purple squares, is spoken: "Все клетки верны" for crossword 1 solved, then
# "Неверных клеток: 1" after a wrong letter, and the purple square says so when the focus is back on it.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/atspi.bash"
source "$(dirname "$0")/keys.bash"
source "$(dirname "$0")/orca.bash"

orca_test_start "$1"
setxkbmap -layout us,ru

press Return # Кроссворд №1, its first square
await_spoken "слово 4 по горизонтали, буква 1"
square="Кроссворд №1, слово" squares=1 # the squares Orca has spoken
for k in o be ka el a ve es es a el i a te u er a ka hardsign ie tse el; do
  press "Cyrillic_$k"
  squares=$((squares + 1))
  focus_to Tab "$square" $squares
done
press Cyrillic_ka
focus_to Tab "Проверка"
press space
await_spoken "Все клетки верны"
focus_to shift+Tab "$square" $((squares + 1)) # a wrong letter in the last square, and Проверка again
press x
focus_to Tab "Проверка" 2
press space
await_spoken "Неверных клеток: 1"
press shift+Tab
await_spoken "отмечена фиолетовым"
focus_to Tab "Проверка" 3
# The menu bar: Orca says nothing as the focus comes to it; its item shows the focus mark.
item_marked() { [ "$(mark_pixels "$1" "$2" 0 "$3" 26)" -gt 60 ]; } # file left width
press Tab
await_shot "$E2E_TMP/menu.png" item_marked 0 120 || fail "Tab from Проверка did not mark the menu bar's first item"
press End
await_shot "$E2E_TMP/exit.png" item_marked 230 80 || fail "End in the menu bar did not mark Выход"
press Return
keys_ended_it "Выход"
echo "crossword orca e2e: passed"
