#!/usr/bin/env bash
# workbook on a real X server with the keyboard alone: no focus mark before a key, a stray Space and
# Return at the start end nothing, Exit by Tab and Return; then all ten screens solved by the arrows,
# Space and Tab, each "Молодец!" read from the screen, Next by Space, and Exit.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/keys.bash"
source "$(dirname "$0")/workbook.bash"
start_desktop

stray_keys_end_nothing "$1"
shot "$E2E_TMP/stray.png"
mark_around "$E2E_TMP/stray.png" 24 88 41 41 || fail "no focus mark around the first tile after the keys"
press Tab Tab Tab Tab Return # Done, Restart, the jump bar, Exit
keys_ended_it "Exit by Tab and Return"

start_app "$1"
wait_window
await_focus
shot "$E2E_TMP/start.png"
[ "$(mark_pixels "$E2E_TMP/start.png" 0 0 "$W" "$H")" = 0 ] || fail "a focus mark shows before any key"

# The verdicts are read once the timers' start-up tick is past. By the keys: Tab to Done, Restart and
# the jump bar, End to its 10; on screen 10 Tab from the first category button to Done, a wrong Done
# until its verdict has come and gone; Tab to Restart and the jump bar, Home to its 1; and on screen
# 1 shift+Tab from the jump bar back through Restart and Done to the first tile.
press Tab Tab Tab End space
next_window
[ "$W" = 774 ] || fail "the jump bar's 10 led to a window of client width $W, not screen 10"
await_focus
press Tab
verdict_comes_and_goes 56 375 press space
press Tab Tab Home space
next_window
[ "$W" = 385 ] || fail "the jump bar's 1 led to a window of client width $W, not screen 1"
await_focus
press shift+Tab shift+Tab shift+Tab
on_first_tile() { mark_around "$1" 24 88 41 41; }
await_shot "$E2E_TMP/back.png" on_first_tile || fail "back on screen 1, the focus mark is not on the first tile"
note "every screen's verdict timer has had its start-up tick"
KEYS=0

# Per screen: the verdict label's place, Done's place, and the keys that solve it (the arrows to each
# tile, slot or button, Space as often as it takes, Tab to Done, Space).
declare -A verdict=([1]="200 184" [2]="128 424" [3]="80 334" [4]="328 199" [5]="328 199" [6]="328 199"
  [7]="120 263" [8]="120 263" [9]="120 263" [10]="56 375")
declare -A done=([1]="240 256" [2]="440 424" [3]="408 336" [4]="400 328" [5]="400 328" [6]="400 328"
  [7]="440 264" [8]="432 264" [9]="432 264" [10]="632 376")
declare -A keys=(
  # ВОЛК
  [1]="Down space Right Up space Left Down Down space Right Right Up space"
  # УЧЕНЬЕ ЛУЧШЕ БОГАТСТВА
  [2]="Right Right Right Down space Down Down space Left Left Left Up Up space Right Right Right Down Down Down space
       Up Up space Left Left Left Up space Right Up space Right Right Down space Down Down space Left Left Left Down space
       Up Up Up space Right Right Down Down space Left space Right Up space Left space Down Down space
       Right Right Up Up Up Up space Left Left Down Down Down Down space Right Right Right Up Up Up Up space
       Left Left Left Down Down space"
  # Труд человека кормит, а лень портит
  [3]="Right Down space Right Down Down space Left Left Up space Right Right Up space Left Left Down Down Down space
       Right Right space"
  # the slots: circle, triangle, square at one, two, three presses
  [4]="space space"
  [5]="space space Left Left Down space Right space space Right space space space"
  [6]="space space space Down space space Right space Left Left Down space space Right space Right space space space"
  # the signs: ">" at one press, "<" at two, "=" at three
  [7]="space space"
  [8]="space space space"
  [9]="space"
  # the cards: Одежда at one press, Обувь at two, Головной убор at three
  [10]="space space Down space space space Down space space Right Up Up space space Down space Down space
        Down space space space Right Up Up space Down space space space Down space"
)

purple="128,0,128"
blue="0,0,255" # Готово's letters
solved() { # file screen: "Молодец!" in the verdict label (screen 4 clears it with its answer), Done gone
  local vl vt dl dt
  read -r vl vt <<<"${verdict[$2]}"
  read -r dl dt <<<"${done[$2]}"
  seen=$(count_colour "$1" "$purple" "$vl" "$vt" 200 34)
  left=$(count_colour "$1" "$blue" "$dl" "$dt" 65 33)
  [ "$left" = 0 ] && { [ "$2" = 4 ] || [ "$seen" -gt 30 ]; }
}

for n in 1 2 3 4 5 6 7 8 9 10; do
  before=$KEYS
  # Screen 10 keeps the focus on its jump bar's 1 from the way there above: back to the first
  # category button through Restart and Done.
  [ "$n" = 10 ] && press shift+Tab shift+Tab shift+Tab
  # shellcheck disable=SC2086 # the screen's keys, one word each
  press ${keys[$n]} Tab space
  await_shot "$E2E_TMP/s$n.png" solved "$n" || fail "screen $n: no right answer shown ($seen purple pixels, $left of Готово's)"
  import -window "$WIN" "$E2E_SHOTS/workbook-keys-screen$n.png"
  note "screen $n solved with $((KEYS - before)) keys: $seen purple pixels in the verdict"
  if [ "$n" = 1 ]; then
    mark_around "$E2E_TMP/s1.png" 216 256 89 33 || fail "screen 1: the focus mark is not on Дальше>>"
  fi
  if [ "$n" -lt 10 ]; then
    press space # Дальше>>
    next_window
    await_focus
  fi
done
note "the workbook solved with $KEYS keys"
press Tab space # from the jump bar, where the focus went from Done, to Exit
keys_ended_it "Exit after screen 10"
echo "workbook keys e2e: passed ($KEYS keys)"
