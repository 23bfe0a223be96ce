# The launcher's end-to-end tests (sourced after lib.bash): where its tiles lie, and the programs it
# starts, which are the commands informatika-<program> beside it (in the build tree, links to the
# programs).
LAUNCHED=(workbook crossword wordmaker shipyard devices journey)

# The centre of tile i (0 to 5) and of the switch's box, in the window's client area.
tile_x() { echo $((16 + 232 * ($1 % 3) + 108)); }
tile_y() { echo $((72 + 200 * ($1 / 3) + 92)); }
SWITCH_X=20 SWITCH_Y=500

# The pid of the program started as <launcher's folder>/informatika-<program>, with or without
# --large and --contrast; none while there is none. Arguments: launcher binary, program.
started_pid() {
  pgrep -x -f "$(dirname "$(readlink -f "$1")")/informatika-$2( --large)?( --contrast)?" | head -n 1 || true
}

# Waits for that program's process and its one visible window; sets STARTED to its pid.
await_started() { # launcher program
  await "$E2E_WAIT" _started "$1" "$2" || fail "the launcher started no informatika-$2 within $E2E_WAIT s"
  await "$WINDOW_WAIT" _started_window || fail "informatika-$2 (pid $STARTED) showed no window within $WINDOW_WAIT s"
}
_started() { STARTED=$(started_pid "$1" "$2"); [ -n "$STARTED" ]; }
_started_window() { [ -n "$(xdotool search --onlyvisible --pid "$STARTED" 2>/dev/null || true)" ]; }

# Ends a program the launcher started, and waits until it is gone.
end_started() {
  kill "$STARTED" 2>/dev/null || true
  await 10 _gone "$STARTED" || fail "informatika (pid $STARTED) did not end on SIGTERM"
}
_gone() { ! _alive "$1"; }
