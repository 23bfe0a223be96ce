#!/usr/bin/env bash
# One copy by the launcher: a tile clicked again while its program runs brings that program's window
# to the front over the launcher, and no second copy stays; the launcher started again brings the
# running launcher to the front and ends.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/launcher.bash"
launcher=$1
start_desktop
start_app "$launcher"
wait_window
main=$WIN
copies() { pgrep -x -f "$(dirname "$(readlink -f "$launcher")")/informatika-workbook" | grep -c . || true; }
_active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# A patch of the first tile's face, clear of its picture, its focus mark and workbook's window, with
# the pointer away from it (a button under the pointer is drawn lighter).
tile_face() {
  shot "$E2E_TMP/tile.png"
  convert "$E2E_TMP/tile.png" -crop "32x48+$((OX + 24))+$((OY + 82))" +repage -format '%#' info:
}
xdotool mousemove --sync 1 1
usual=$(tile_face)
_tile_up() { [ "$(tile_face)" = "$usual" ]; }

click_at "$(tile_x 0)" "$(tile_y 0)"
await_started "$launcher" workbook
first=$STARTED
book=$(xdotool search --onlyvisible --pid "$first" | head -n 1)
await "$E2E_WAIT" _active_is "$book" || fail "workbook's window is not active after its start"
# Up: its tile is no longer drawn pressed, long before the launcher would stop waiting (10 s).
xdotool mousemove --sync 1 1
await 5 _tile_up || fail "the tile stayed pressed after workbook's window came up"
note "the tile came up once workbook's window was up"

# The launcher in front again, and the tile once more.
xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
await "$E2E_WAIT" _active_is "$main" || fail "the launcher did not come to the front"
use_window "$main"
click_at "$(tile_x 0)" "$(tile_y 0)"
await "$E2E_WAIT" _active_is "$book" || fail "a second click on the tile did not bring workbook to the front"
_one_copy() { [ "$(copies)" = 1 ]; }
await "$E2E_WAIT" _one_copy || fail "the second click left $(copies) copies of workbook"
_alive "$first" || fail "the first workbook (pid $first) ended"
[ "$(xdotool search --onlyvisible --pid "$first" | grep -c .)" = 1 ] || fail "workbook has more than one window"
note "a second click on the tile brought the running workbook to the front; one copy runs"

# The launcher itself, started again.
"$launcher" </dev/null >"$E2E_TMP/second.log" 2>&1 {_stderr}>&- &
second=$!
_pids+=("$second")
wait_exit "$second"
[ "$APP_STATUS" = 0 ] || fail "the second launcher ended with status $APP_STATUS: $(cat "$E2E_TMP/second.log")"
await "$E2E_WAIT" _active_is "$main" || fail "the second start did not bring the launcher to the front"
[ "$(visible_count)" = 1 ] || fail "the launcher has $(visible_count) windows"
note "the launcher started again: the running one came to the front, the second ended with status 0"
echo "informatika, one copy: passed"
