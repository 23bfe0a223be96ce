#!/usr/bin/env bash
# workbook on a real X server: screen 1 centred and solved, a wrong Done on screen 2 cleared about
# two seconds later, the jump bar leaving exactly one window visible, Exit ending the program.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/workbook.bash"
start_desktop
start_app "$1"

wait_window
[ "$W" = 385 ] && [ "$H" = 289 ] || fail "screen 1's client area is ${W}x${H}"
cx=$((OX + W / 2)); cy=$((OY + H / 2))
[ $((cx > 600 && cx < 680 && cy > 470 && cy < 550)) = 1 ] || fail "screen 1 is not centred: centre at $cx,$cy"
note "screen 1 centred at $cx,$cy"

# ВОЛК: (1,2) (2,3) (1,1) (3,2)
click_rect 24 128 41 41; click_rect 64 88 41 41; click_rect 24 168 41 41; click_rect 104 128 41 41
click_rect 240 256 65 33 # Готово
verdict1() { purple=$(count_colour "$1" "128,0,128" 200 184 180 40) && [ "$purple" -gt 30 ]; }
await_shot "$E2E_TMP/s1.png" verdict1 || fail "no purple verdict on screen 1 ($purple pixels)"
note "screen 1 solved: $purple purple pixels"
import -window "$WIN" "$E2E_SHOTS/workbook-screen1.png"

click_rect 216 256 89 33 # Дальше>>
next_window
[ "$W" = 577 ] || fail "Next did not lead to screen 2 (client width $W)"
# A first wrong Done until its verdict has come and gone: screen 2's start-up tick is past.
verdict_comes_and_goes 128 424 click_rect 440 424 65 33
click_rect 440 424 65 33 # Готово with empty cells
verdict2() { wrong=$(count_colour "$1" "128,0,128" 128 424 200 34) && [ "$wrong" -gt 30 ]; }
await_shot "$E2E_TMP/s2a.png" verdict2 || fail "no wrong verdict on screen 2"
seen=$SHOT_MS
# Gone 2.5 s after it was seen: no screenshot begun later than that may show it.
verdict2_gone() {
  left=$(count_colour "$1" "128,0,128" 128 424 200 34)
  [ "$left" = 0 ] && return 0
  [ $((SHOT_MS - seen)) -lt 2500 ] || fail "the wrong verdict is still there after 2.5 s ($left pixels)"
  return 1
}
await_shot "$E2E_TMP/s2b.png" verdict2_gone || fail "the wrong verdict is still there ($left pixels)"
note "screen 2: wrong verdict shown ($wrong pixels), gone within $((SHOT_MS - seen)) ms"

# The jump bar: 2 -> 3 -> ... -> 10 -> 1, one window visible at each step.
for k in 3 4 5 6 7 8 9 10 1; do
  click_rect $((24 * (k - 1))) 0 25 25
  next_window
  [ "$(visible_count)" = 1 ] || fail "after jumping to $k, $(visible_count) windows are visible"
done
[ "$W" = 385 ] || fail "the jump to 1 did not show screen 1"
note "jump bar walked through all ten screens"

click_rect 128 256 89 33 2>/dev/null || true # Restart is hidden on a solved screen: lands on the window
click_rect 320 256 65 33 # Выход
wait_exit
[ "$APP_STATUS" = 0 ] || fail "Exit ended the program with status $APP_STATUS"
note "Exit: status 0"
echo "workbook e2e: passed"
