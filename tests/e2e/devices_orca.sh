#!/usr/bin/env bash
# devices with a real screen reader: Orca on the test's desktop speaks the task, the title and the
# instruction as one, as the window opens; the first picture in reading order has the focus.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/atspi.bash"
source "$(dirname "$0")/keys.bash"
source "$(dirname "$0")/orca.bash"
source "$(dirname "$0")/clicktoremove.bash"
read_table devices
orca_test_start "$1"
await_spoken "$TITLE. $INSTRUCTION"
await_spoken "${SHOWS[systemUnit]}" # the first picture in reading order
focus_to Tab "Выход"
press space
keys_ended_it "Выход"
echo "devices orca e2e: passed"
