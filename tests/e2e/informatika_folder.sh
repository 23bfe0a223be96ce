#!/usr/bin/env bash
# The launcher where the system cannot tell it its own file (no /proc, and a first argument that names
# no file): a tile clicked starts no program from the current folder, where one of the same name lies,
# and the launcher says why on its error output.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/launcher.bash"
launcher=$(readlink -f "$1")
# Where no user may make namespaces (a container that bars them), the case cannot be made: skipped.
unshare -rm true 2>/dev/null || { echo "unshare cannot make a user and mount namespace here: skipped"; exit 77; }
start_desktop
here="$E2E_TMP/current"
mkdir "$here"
printf '#!/bin/sh\n: >"%s/started"\n' "$here" >"$here/informatika-workbook"
chmod +x "$here/informatika-workbook"
cd "$here" || fail "no folder $here"
# /proc hidden under an empty folder; the launcher's first argument a bare name of no file
# shellcheck disable=SC2016 # "$0" is the inner shell's
start_app unshare -rm bash -c 'mount -t tmpfs none /proc && exec -a informatika "$0"' "$launcher"
wait_window
click_at "$(tile_x 0)" "$(tile_y 0)"
_refused() { grep -q "informatika-workbook is not started" "$APP_LOG"; }
await "$E2E_WAIT" _refused || { _show_log "$APP_LOG" "the launcher's output"; fail "the launcher did not say that it started nothing"; }
[ ! -e "$here/started" ] || fail "the launcher started the informatika-workbook of the current folder"
note "the launcher refused to start informatika-workbook: $(grep -m1 'is not started' "$APP_LOG")"
echo "informatika folder e2e: passed"
