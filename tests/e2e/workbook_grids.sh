#!/usr/bin/env bash
# workbook on a real X server: screens 4 to 9 solved by clicks at their controls' client
# coordinates, the figure grids by clicking their slots, the comparison screens by clicking the sign button, each
# with its purple verdict; screen 4's verdict goes two seconds later; Exit ends the program. The
# verdicts are read once the timers' start-up tick is past.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/workbook.bash"
start_desktop
start_app "$1"

yellow="232,232,0" blue="0,0,255" green="0,128,0" purple="128,0,128"

# Waits for the screen that a click brings and checks its client width.
expect_screen() { # number width
  next_window
  [ "$W" = "$2" ] || fail "expected screen $1 (client width $2), found width $W"
}

# Clicks the control at left top width height the given number of times. The pointer stays where it
# is after the first click (xdotool's mousemove --sync waits long for a move to the same place).
clicks() { # left top width height times
  local i
  click_rect "$1" "$2" "$3" "$4"
  for i in $(seq 2 "$5"); do
    xdotool click 1
    sleep 0.25
  done
}

# Clicks the slot whose cell lies at left,top the given number of times.
slot() { clicks "$1" "$2" 89 89 "$3"; }

# Whether the middle of the cell at left,top shows the colour; `got` is what it shows.
cell_is() { # file left top colour
  got=$(pixel "$1" $(($2 + 44)) $(($3 + 44))) && [ "$got" = "$4" ]
}
# Checks the colour in the middle of the cell at left,top on the file.
shows() { # file left top colour what
  cell_is "$1" "$2" "$3" "$4" || fail "the cell at $2,$3 shows $got, not the $5"
}
# Checks it on screenshots taken until it shows (for what clicks are to show).
comes_to_show() { # file left top colour what
  await_shot "$1" cell_is "$2" "$3" "$4" || fail "the cell at $2,$3 shows $got, not the $5"
}

# Presses Done and checks the purple verdict next to it; keeps the screenshot of the solved screen.
verdict_at() { n=$(count_colour "$1" "$purple" "$2" "$3" 180 34) && [ "$n" -gt 30 ]; }
solve() { # screen done_left done_top verdict_left verdict_top
  click_rect "$2" "$3" 65 33
  await_shot "$E2E_TMP/solved$1.png" verdict_at "$4" "$5" || fail "no purple verdict on screen $1 ($n pixels)"
  SOLVED_MS=$SHOT_MS
  import -window "$WIN" "$E2E_SHOTS/workbook-screen$1.png"
  note "screen $1 solved: $n purple pixels"
}

wait_window
startup_ticks_past 4
[ "$W" = 537 ] || fail "expected screen 4 (client width 537), found width $W"

# Screen 4: the one slot (bottom right) wants the triangle: two clicks.
slot 192 272 2
comes_to_show "$E2E_TMP/s4.png" 192 272 "$blue" triangle
shows "$E2E_TMP/s4.png" 16 96 "$blue" "given triangle"
shows "$E2E_TMP/s4.png" 104 96 "$yellow" "given circle"
solve 4 400 328 328 199
grey=$(pixel "$E2E_TMP/solved4.png" 236 316)
[ "$grey" != "$blue" ] || fail "screen 4's slot still shows the triangle after a right Done"
# Gone 2.5 s after it was seen: no screenshot begun later than that may show it.
verdict4_gone() {
  left=$(count_colour "$1" "$purple" 328 199 180 34)
  [ "$left" = 0 ] && return 0
  [ $((SHOT_MS - SOLVED_MS)) -lt 2500 ] || fail "screen 4's verdict is still there after 2.5 s ($left pixels)"
  return 1
}
await_shot "$E2E_TMP/s4b.png" verdict4_gone || fail "screen 4's verdict is still there ($left pixels)"
note "screen 4: slot back to ? at once, verdict gone within $((SHOT_MS - SOLVED_MS)) ms"

click_rect 376 328 89 33 # Дальше>>
expect_screen 5 542
slot 192 184 2 # triangle
slot 16 272 1  # circle
slot 104 272 2 # triangle
slot 192 272 3 # square
comes_to_show "$E2E_TMP/s5.png" 192 272 "$green" square
shows "$E2E_TMP/s5.png" 192 184 "$blue" triangle
shows "$E2E_TMP/s5.png" 16 272 "$yellow" circle
shows "$E2E_TMP/s5.png" 192 272 "$green" square
solve 5 400 328 328 199

click_rect 376 328 89 33
expect_screen 6 538
slot 104 96 3  # square
slot 104 184 2 # triangle
slot 192 184 1 # circle
slot 16 272 2  # triangle
slot 104 272 1 # circle
slot 192 272 3 # square
solve 6 400 328 328 199
shows "$E2E_TMP/solved6.png" 104 96 "$green" square # a right Done leaves the figures

click_rect 376 328 89 33
expect_screen 7 577
clicks 287 161 33 33 2 # "<": four cars against five aircraft
solve 7 440 264 120 263

click_rect 416 264 89 33
expect_screen 8 573
clicks 266 122 40 42 3 # "=": three dolls, three teddy bears
solve 8 432 264 120 263

click_rect 408 264 89 33
expect_screen 9 574
click_rect 281 158 40 42 # ">": seven balloons against four balls
solve 9 432 264 120 263

sleep 2.5 # nothing is to come: the verdict is to stay past the two seconds of a wrong one
shot "$E2E_TMP/s9b.png"
stays=$(count_colour "$E2E_TMP/s9b.png" "$purple" 120 263 180 34)
[ "$stays" -gt 30 ] || fail "screen 9's verdict went away ($stays pixels)"
note "screen 9: verdict stays"

click_rect 504 264 65 33 # Выход
wait_exit
[ "$APP_STATUS" = 0 ] || fail "Exit ended the program with status $APP_STATUS"
note "Exit: status 0"
echo "workbook grids e2e: passed"
