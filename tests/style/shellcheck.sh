#!/usr/bin/env bash
# Every shell script of the project (those git keeps) clean by shellcheck, but for the checks that our
# idioms trip by design:
# - SC1091: the end-to-end tests source their libraries by a path made at run time
#   ("$(dirname "$0")/lib.bash"), which shellcheck cannot follow;
# - SC2034, SC2154: variables set in a test and read by the library it sources (S, SW, SH), or set by
#   a library and read by the test (WIN, W, H, APP_PID), which shellcheck sees one file at a time;
# - SC2317: functions that are called only through another (await _painted, walk_path _move_synced),
#   which shellcheck takes for unreachable;
# - SC2015: `[ check ] && [ check ] || fail "..."`, where fail ends the test, so that the
#   "if-then-else" reading shellcheck warns of cannot happen.
set -euo pipefail
cd "$1"
mapfile -t scripts < <(git -c core.quotePath=false ls-files '*.sh' '*.bash' test run .ci/run tools/setup tools/build bench/run \
  packaging/offline/make-bundle packaging/offline/установить packaging/offline/удалить \
  packaging/offline/опубликовать packaging/offline/подключить)
[ "${#scripts[@]}" -gt 0 ] || { echo "no shell scripts found in $1" >&2; exit 1; }
shellcheck -e SC1091,SC2034,SC2154,SC2317,SC2015 "${scripts[@]}"
echo "${#scripts[@]} shell scripts clean"
