#!/usr/bin/env bash
# workbook with a real screen reader: Orca runs on the test's desktop and the child plays with the keys
# alone. Orca speaks the tiles as the focus reaches them (where each stands), a wrong Done's "Неверно!",
# again at a second wrong Done, and the right answer's "Молодец!"; then the jump bar's "Задание 2".
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/atspi.bash"
source "$(dirname "$0")/keys.bash"
source "$(dirname "$0")/orca.bash"
orca_test_start "$1"

press Down # to В, the tile at (1,2)
await_spoken "столбец 1, строка 2"
press Tab space # Готово with no answer
await_spoken "Неверно!"
press space # again, while it still shows
await_spoken "Неверно!" 2
press shift+Tab # back to the tiles, and ВОЛК
press space Right Up space Left Down Down space Right Right Up space Tab space
await_spoken "Молодец!"
press Tab # from Дальше to the jump bar
await_spoken "Задание 2"
press Tab space # Выход
keys_ended_it "Выход"
echo "workbook orca e2e: passed"
