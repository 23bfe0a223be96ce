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
focus_to Tab "Задание 2" # from Дальше to the jump bar
focus_to Tab "Выход"
press space
keys_ended_it "Выход"
echo "workbook orca e2e: passed"
