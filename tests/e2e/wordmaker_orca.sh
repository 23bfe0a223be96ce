#!/usr/bin/env bash
# wordmaker with a real screen reader: Orca on the test's desktop, the child with the keys alone. The
# task is spoken at the start, the tiles by letter and place as the arrows reach them (along the row,
# wherever a tile has gone), each letter Space adds with the word so far, and "СЛОВО" speaks the word
# made: МИР.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/atspi.bash"
source "$(dirname "$0")/keys.bash"
source "$(dirname "$0")/orca.bash"
orca_test_start "$1"
await_spoken "Составь слово из букв"

for n in 2 3 4 5 6 7; do focus_to Right "плитка $n"; done
focus_to Right "М, плитка 8"
press space
focus_to Left "плитка 7" 2 # the second time, on the way back
focus_to Left "И, плитка 6" 2
press space
await_spoken "буква И — в слове: МИ"
focus_to Left "Р, плитка 5" 2
press space
await_spoken "буква Р — в слове: МИР"
focus_to Tab "СЛОВО"
press space
await_spoken "МИР"
focus_to Tab "НОВОЕ СЛОВО"
focus_to Tab "Список слов"
focus_to Tab "ВЫХОД"
press space
keys_ended_it "ВЫХОД"
echo "wordmaker orca e2e: passed"
