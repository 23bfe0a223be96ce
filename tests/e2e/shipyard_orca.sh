#!/usr/bin/env bash
# shipyard with a real screen reader: Orca on the test's desktop, the child with the keys alone. The
# task is spoken at the start; then each thing the keys do to a part, by its name: picked up, a step
# right, put down; picked up again, a step left, put back with Escape.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/atspi.bash"
source "$(dirname "$0")/keys.bash"
source "$(dirname "$0")/orca.bash"
orca_test_start "$1"
await_spoken "Собери кораблик из частей"

press space Right space # the hull
await_spoken "корпус взят"
await_spoken "корпус: правее"
await_spoken "корпус поставлен"
press space Left Escape
await_spoken "корпус: левее"
await_spoken "корпус положен на место"
focus_to Tab "выход"
press space
keys_ended_it "выход"
echo "shipyard orca e2e: passed"
