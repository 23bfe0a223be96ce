# Another program's clipboard on the real X server, for the <program>_clipboard.sh tests (sourced
# after lib.bash): owners of a selection that answer the program's request well or badly
# (tests/e2e/ClipboardOwner.cpp, built as CLIPBOARD_OWNER), each paste's freeze as the owner's ping
# measures it, and what the box with the focus holds, as the program itself copies it.
[ -x "${CLIPBOARD_OWNER:-}" ] || fail "CLIPBOARD_OWNER names no clipboard_owner (built in tests/e2e)"
FREEZE_MOST=${FREEZE_MOST:-2500} # ms: a paste that holds the program longer is a freeze
FREEZES=()

# Starts an owner of the selection that answers as the mode says, with a text of that many bytes,
# and waits until it owns the selection: OWNER_PID, its output in OWNER_LOG.
start_owner() { # mode selection bytes
  OWNER_LOG="$E2E_TMP/owner.$1.$2.$3.log"
  "$CLIPBOARD_OWNER" own "$1" "$2" "$3" "$WIN" </dev/null >"$OWNER_LOG" 2>&1 {_stderr}>&- &
  OWNER_PID=$!
  _pids+=("$OWNER_PID")
  await "$E2E_WAIT" _owns || fail "the $1 owner did not own $2 within $E2E_WAIT s"
}
_owns() {
  grep -qx owner "$OWNER_LOG" && return 0
  _alive "$OWNER_PID" || { _show_log "$OWNER_LOG" "the owner's output"; fail "the owner ended before it owned the selection"; }
  return 1
}

# Fails where the program no longer runs.
still_runs() { # after what
  _alive "$APP_PID" && return 0
  wait "$APP_PID" && APP_STATUS=0 || APP_STATUS=$?
  _show_log "$APP_LOG" "the program's output"
  fail "$1 ended the program (status $APP_STATUS)"
}

# Waits for the program's answer to the ping that the owner sent at the program's request, and
# fails where the paste held the program longer than FREEZE_MOST; the time joins FREEZES.
await_pong() { # what
  local ms
  await 30 _ponged || fail "$1: the owner saw no answer to its ping within 30 s"
  still_runs "$1"
  ms=$(sed -n 's/^pong //p' "$OWNER_LOG")
  [ -n "$ms" ] || fail "$1 froze the program for more than 20 s"
  FREEZES+=("$1: $ms ms")
  [ "$ms" -le "$FREEZE_MOST" ] || fail "$1 froze the program for $ms ms"
}
_ponged() { grep -qE '^(pong|no pong)' "$OWNER_LOG"; }

# Ends the owner (it may be one that never answers) and forgets it.
stop_owner() { _stop "$OWNER_PID"; }

# Fails unless the box with the focus comes to hold the text, as the program copies it (Ctrl+A,
# Ctrl+C: all of it is selected afterwards) and the clipboard is read.
box_holds() { # text what
  xdotool key ctrl+a ctrl+c
  await "$E2E_WAIT" _copied "$1" ||
    fail "$2: the box holds \"${COPIED:0:40}\" (${#COPIED} characters), not \"$1\""
}
_copied() { COPIED=$("$CLIPBOARD_OWNER" read CLIPBOARD 2>/dev/null) && [ "$COPIED" = "$1" ]; }

# One paste from an owner: started, the paste made (Ctrl+V, or "middle" for the middle button at
# the current pointer), its freeze measured (an owner that answers once ends instead), and the
# program running on.
paste_from() { # mode selection bytes how
  local what="a paste ($4) from a $1 owner of $3 bytes on $2"
  start_owner "$1" "$2" "$3"
  if [ "$4" = middle ]; then xdotool click 2; else xdotool key "$4"; fi
  if [ "$1" = once ]; then
    await 30 _ended "$OWNER_PID" || fail "$what: the owner was asked nothing within 30 s"
    still_runs "$what"
  else
    await_pong "$what"
  fi
  stop_owner
}

# Pings the program and fails where it does not answer within FREEZE_MOST; the time joins FREEZES.
answers_at_once() { # after what
  local said ms
  said=$("$CLIPBOARD_OWNER" ping "$WIN") || fail "$1: the program did not answer a ping within 20 s"
  ms=${said#pong }
  FREEZES+=("$1: $ms ms")
  [ "$ms" -le "$FREEZE_MOST" ] || fail "$1 froze the program for $ms ms"
}
