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

press_times 7 Right
await_spoken "М, плитка 8"
press space Left Left space Left space Tab space
await_spoken "буква И — в слове: МИ"
await_spoken "буква Р — в слове: МИР"
await_spoken "МИР"
press Tab Tab Tab space # НОВОЕ СЛОВО, the word list, ВЫХОД
keys_ended_it "ВЫХОД"
echo "wordmaker orca e2e: passed"
