#!/usr/bin/env bash
# workbook with a real screen reader: Orca runs on the test's desktop and the child plays with the keys
# alone. Orca speaks each screen's task as it opens, the tiles as the focus reaches them (where each
# stands), the letter each Space writes and its cell, a wrong Done's "Неверно!", again at a second
# wrong Done, and the right answer's "Молодец!"; then the jump bar's "Задание 2", and by the jump bar
# screens 4, 7 and 10, where Space speaks the slot's figure, the sign and the card's category.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/atspi.bash"
source "$(dirname "$0")/keys.bash"
source "$(dirname "$0")/orca.bash"
orca_test_start "$1"
await_spoken "Расшифруй слово"

press Down # to В, the tile at (1,2)
await_spoken "столбец 1, строка 2"
focus_to Tab "Готово"
press space # with no answer
await_spoken "Неверно!"
press space # again, while it still shows
await_spoken "Неверно!" 2
focus_to shift+Tab "столбец 1, строка 2" 2 # back to the tiles, and ВОЛК
press space
focus_to Right "столбец 2, строка 2"
focus_to Up "столбец 2, строка 3"
press space
focus_to Left "столбец 1, строка 3" 2 # spoken first as the window opened
focus_to Down "столбец 1, строка 2" 3
focus_to Down "столбец 1, строка 1"
press space
focus_to Right "столбец 2, строка 1"
focus_to Right "столбец 3, строка 1"
focus_to Up "столбец 3, строка 2"
press space
focus_to Tab "Готово" 2
press space
await_spoken "Молодец!"
await_spoken "В — в клетку 1"
await_spoken "К — в клетку 4"
focus_to Tab "Задание 2" # from Дальше to the jump bar
focus_to Right "Задание 3"
focus_to Right "Задание 4"
press space # its first slot has the focus
await_spoken "Дорисуй в пустых клеточках нужные фигуры"
press space
await_spoken "круг"
focus_to Tab "Готово" 3
focus_to Tab "Сначала"
focus_to Tab "Задание 1" # the jump bar, at its first button; this screen's own is passed over
for n in 2 3; do focus_to Right "Задание $n" 2; done
for n in 5 6 7; do focus_to Right "Задание $n"; done
press space
await_spoken "Поставь знаки"
press space
await_spoken "знак больше"
focus_to Tab "Готово" 4
focus_to Tab "Сначала" 2
focus_to Tab "Задание 1" 2
focus_to End "Задание 10"
press space
await_spoken "Определи, что это?"
press space
await_spoken "Одежда"
focus_to Tab "Готово" 5
focus_to Tab "Сначала" 3
focus_to Tab "Задание 1" 4 # "Задание 10" counted among them
focus_to Tab "Выход"
press space
keys_ended_it "Выход"
echo "workbook orca e2e: passed"
