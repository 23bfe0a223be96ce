#!/usr/bin/env bash
# wordmaker with a real screen reader: Orca on the test's desktop, the child with the keys alone. The
# tiles are spoken by letter and place as the arrows reach them, and "СЛОВО" speaks the word made: МИР.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/atspi.bash"
source "$(dirname "$0")/keys.bash"
source "$(dirname "$0")/orca.bash"
orca_test_start "$1"

press_times 7 Right
await_spoken "М, плитка 8"
press space Left Left space Left space Tab space
await_spoken "МИР"
press Tab Tab Tab space # НОВОЕ СЛОВО, the word list, ВЫХОД
keys_ended_it "ВЫХОД"
echo "wordmaker orca e2e: passed"
