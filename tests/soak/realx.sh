#!/usr/bin/env bash
# The soak on a real X server: Xvfb with openbox and a session bus of its own (tests/e2e/lib.bash),
# a Latin and Russian keyboard as a school computer has, and soak_x driving the real program there.
# A few seconds in the default run; SOAK=1 runs it SOAK_SECONDS (600) long. SOAK_SEED picks the
# stream (1). Arguments: soak_x, the program's binary, and the program's own arguments.
#   tests/soak/realx.sh build/tests/soak/soak_x build/workbook/workbook --large
source "$(dirname "$0")/../e2e/lib.bash"
DRIVER=$1
shift
if [ "${SOAK:-}" = 1 ]; then seconds=${SOAK_SECONDS:-600}; else seconds=${SOAK_X_SECONDS:-4}; fi
start_desktop
setxkbmap -layout us,ru
"$DRIVER" --seed "${SOAK_SEED:-1}" --seconds "$seconds" --log "$E2E_TMP/program.log" -- "$@"
