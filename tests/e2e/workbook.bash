# Shared by workbook's end-to-end tests (sourced after lib.bash): waiting until the verdict timers'
# start-up tick is past.
#
# Screens 2 to 10 make their verdict timer running at start-up; its first tick, two seconds on,
# empties the verdict label, so a verdict shown before it goes at once. A test that reads a verdict
# there first waits, against a deadline, until that tick is past. Nothing shows the tick but a
# verdict it empties: a wrong Done's "Неверно!" that shows and then goes tells that the screen's
# timer has ticked (its first tick is the start-up one). The screens are made one after another at
# start-up, screen 10 last, and a tick runs every timer then due, the earliest first: once screen
# 10's timer has ticked, every screen's start-up tick is past.

_verdict_purple="128,0,128"

# Gives the command (a click or a key on Done with nothing answered) until the current screen's
# verdict, at its place in the client area (left top), shows, then waits until it goes. The command
# is given again when no screenshot sees the verdict within 3 s: one given just before the tick shows it
# only for a moment.
verdict_comes_and_goes() { # left top command...
  local left=$1 top=$2 until=$(($(now_ms) + 30000))
  shift 2
  while :; do
    "$@"
    E2E_WAIT=3 await_shot "$E2E_TMP/verdict-comes.png" _verdict_shows "$left" "$top" && break
    [ "$(now_ms)" -lt "$until" ] || fail "no verdict showed after a wrong Done within 30 s ($shows pixels)"
  done
  await_shot "$E2E_TMP/verdict-goes.png" _verdict_gone "$left" "$top" ||
    fail "the verdict did not go after a wrong Done ($shows pixels)"
}
_verdict_shows() { shows=$(count_colour "$1" "$_verdict_purple" "$2" "$3" 200 34) && [ "$shows" -gt 30 ]; }
_verdict_gone() { shows=$(count_colour "$1" "$_verdict_purple" "$2" "$3" 200 34) && [ "$shows" = 0 ]; }

# From the current screen by the mouse: the jump bar's 10, a wrong Done there until its verdict has
# come and gone, and the jump bar on to screen `to`, which becomes the current window.
startup_ticks_past() { # to
  click_rect 216 0 25 25 # the jump bar's "10"
  next_window
  [ "$W" = 774 ] || fail "the jump bar's 10 led to a window of client width $W, not screen 10"
  verdict_comes_and_goes 56 375 click_rect 632 376 65 33 # Готово
  click_rect $((24 * ($1 - 1))) 0 25 25
  next_window
  note "every screen's verdict timer has had its start-up tick"
}
