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
press Tab space # Готово with no answer
await_spoken "Неверно!"
press space # again, while it still shows
await_spoken "Неверно!" 2
press shift+Tab # back to the tiles, and ВОЛК
press space Right Up space Left Down Down space Right Right Up space Tab space
await_spoken "Молодец!"
await_spoken "В — в клетку 1"
await_spoken "К — в клетку 4"
press Tab # from Дальше to the jump bar
await_spoken "Задание 2"
press Right Right space # Задание 4: its first slot has the focus
await_spoken "Дорисуй в пустых клеточках нужные фигуры"
press space
await_spoken "круг"
press Tab Tab Tab Right Right Right Right Right space # past Готово and Сначала to the jump bar: Задание 7
await_spoken "Поставь знаки"
press space
await_spoken "знак больше"
press Tab Tab Tab End space # Задание 10
await_spoken "Определи, что это?"
press space
await_spoken "Одежда"
press Tab Tab Tab Tab space # Готово, Сначала, the jump bar, Выход
keys_ended_it "Выход"
echo "workbook orca e2e: passed"
