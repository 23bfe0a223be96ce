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
for k in o be ka el a ve es es a el i a te u er a ka hardsign ie tse el ka; do press "Cyrillic_$k" Tab; done
press space # Проверка
await_spoken "Все клетки верны"
press shift+Tab x Tab space # a wrong letter in the last square, and Проверка again
await_spoken "Неверных клеток: 1"
press shift+Tab
await_spoken "отмечена фиолетовым"
press Tab Tab End Return # the menu bar: Выход
keys_ended_it "Выход"
echo "crossword orca e2e: passed"
