#!/usr/bin/env bash
# One copy of workbook on an X11 desktop (openbox): a second start brings the running window to the
# front and ends; without a session bus every start runs, each with its own window.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/once.bash"
start_desktop
check_one_copy "$1" ru.informatika.Workbook

# Without a session bus (none named, none in the runtime folder) a start simply runs.
env -u DBUS_SESSION_BUS_ADDRESS "$1" </dev/null >"$E2E_TMP/alone.log" 2>&1 {_stderr}>&- &
alone=$!
_pids+=("$alone")
await "$WINDOW_WAIT" _one_mapped "$alone" || fail "without a session bus workbook showed no window: $(cat "$E2E_TMP/alone.log")"
[ ! -s "$E2E_TMP/alone.log" ] || fail "without a session bus workbook printed: $(cat "$E2E_TMP/alone.log")"
note "without a session bus workbook starts as a copy of its own"
echo "workbook, one copy: passed"
