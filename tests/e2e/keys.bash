# Play without a mouse on the real X server, for the <program>_keys.sh tests (sourced after lib.bash):
# keys pressed with xdotool to the window that has the keyboard focus, never a pointer move or a click,
# each key counted in KEYS; the focus mark read on screenshots.

KEYS=0
mark="255,140,0" # the focus mark's core (ui/access/FocusMark.h)

# Presses keys one after another, by their X names (Right, space, Return, Tab, shift+Tab, Cyrillic_ka).
press() {
  local k
  for k in "$@"; do
    xdotool key "$k"
    KEYS=$((KEYS + 1))
    sleep 0.04
  done
}

# Presses a key n times.
press_times() { # n key
  local i
  for ((i = 0; i < $1; i++)); do press "$2"; done
}

# Waits until the current window (WIN) has the keyboard focus, as a window manager gives it to a
# window it maps.
await_focus() {
  await "$E2E_WAIT" _focused || fail "the window $WIN did not get the keyboard focus within $E2E_WAIT s"
}
_focused() { [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$WIN" ]; }

# Starts the program, and presses Space and Return at once, as a child's first stray keys: the program
# goes on with its one window. No focus mark shows before the keys, as in a mouse's play; after them
# one does. The keys are not counted.
stray_keys_end_nothing() { # binary
  start_app "$1"
  wait_window
  await_focus
  shot "$E2E_TMP/before-keys.png"
  [ "$(mark_pixels "$E2E_TMP/before-keys.png" 0 0 "$W" "$H")" = 0 ] || fail "a focus mark shows before any key"
  xdotool key space
  sleep 0.1
  xdotool key Return
  sleep 1
  _alive "$APP_PID" || fail "a stray Space and Return at the start ended the program"
  [ "$(visible_count)" = 1 ] || fail "$(visible_count) windows after a stray Space and Return"
  marked() { [ "$(mark_pixels "$1" 0 0 "$W" "$H")" -gt 100 ]; }
  await_shot "$E2E_TMP/after-keys.png" marked || fail "no focus mark shows after the keys"
  note "a stray Space and Return at the start: the program goes on; the focus mark shows"
}

# After keys that end the program: it ends, with status 0.
keys_ended_it() { # what
  wait_exit
  [ "$APP_STATUS" = 0 ] || fail "$1 ended the program with status $APP_STATUS"
  note "$1: status 0"
}

# How many pixels of the focus mark's core show in a rectangle of the client area (left top width height).
mark_pixels() { count_colour "$1" "$mark" "$2" "$3" "$4" "$5"; }

# Whether the mark shows around a control's rectangle in unscaled pixels, on the screenshot given.
mark_around() { # file left top width height
  local n
  n=$(mark_pixels "$1" $(($2 - 5)) $(($3 - 5)) $(($4 + 10)) $(($5 + 10)))
  [ "$n" -gt $((($4 + $5) * 2)) ]
}
