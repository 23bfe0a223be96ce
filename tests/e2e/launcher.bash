# The launcher's end-to-end tests (sourced after lib.bash): where its tiles lie, and the programs it
# starts, which are the commands informatika-<program> beside it (in the build tree, links to the
# programs).
LAUNCHED=(workbook crossword wordmaker shipyard devices journey)

# Where the launcher's controls lie in its window's client area, at factor 1, as the launcher's own
# table puts them: read from dump_informatika, which the build puts in tests/dump beside the
# launcher's folder, as lines "name x y width height" in $E2E_TMP/places.
_read_places() { # launcher binary
  local dump out=$E2E_TMP/dump
  dump="$(dirname "$(readlink -f "$1")")/../tests/dump/dump_informatika"
  [ -x "$dump" ] || fail "no $dump to read the launcher's controls' places from"
  QT_QPA_PLATFORM=offscreen "$dump" "$out" >"$E2E_TMP/dump.log" 2>&1 ||
    { cat "$E2E_TMP/dump.log" >&2; fail "dump_informatika failed"; }
  awk '$3 ~ /^-?[0-9]+,-?[0-9]+$/ { split($3, p, ","); split($4, s, "x"); print $2, p[1], p[2], s[1], s[2] }' \
    "$out/windows.txt" >"$E2E_TMP/places"
  local name
  for name in "${LAUNCHED[@]}" largeSwitch contrastSwitch exitButton Launcher; do
    grep -q "^$name " "$E2E_TMP/places" || fail "dump_informatika lists no $name"
  done
}
_read_places "$1"
# One field of a control's place: x, y, w or h.
_place() { # name field
  awk -v n="$1" -v f="$2" '$1 == n { print $(index("xywh", f) + 1); exit }' "$E2E_TMP/places"
}
# The centre of tile i (0 to 5), and a point on the box of the switch «Крупно» (and of the next one,
# «Контрастно», SWITCH_STEP below it); the window's width (all at factor 1).
tile_x() { echo $(($(_place "${LAUNCHED[$1]}" x) + $(_place "${LAUNCHED[$1]}" w) / 2)); }
tile_y() { echo $(($(_place "${LAUNCHED[$1]}" y) + $(_place "${LAUNCHED[$1]}" h) / 2)); }
SWITCH_X=$(($(_place largeSwitch x) + 4)) SWITCH_Y=$(($(_place largeSwitch y) + $(_place largeSwitch h) / 2))
SWITCH_STEP=$(($(_place contrastSwitch y) - $(_place largeSwitch y)))
EXIT_X=$(($(_place exitButton x) + $(_place exitButton w) / 2)) EXIT_Y=$(($(_place exitButton y) + $(_place exitButton h) / 2))
WINDOW_W=$(_place Launcher w)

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
