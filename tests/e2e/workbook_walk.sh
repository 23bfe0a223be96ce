#!/usr/bin/env bash
# workbook played through as a child plays it: each of the ten screens solved by clicks at the
# controls' client coordinates, Next to the following screen, and Exit at the end. A screenshot of
# every solved screen is kept as $E2E_SHOTS/workbook-screen<N>.png.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/workbook.bash"

# Client sizes of screens 1..10: how the walk knows which screen it is on.
sizes=(- 385x289 577x458 550x369 537x361 542x362 538x361 577x297 573x298 574x297 774x413)

# Waits until the one visible window is screen n and makes it the current window.
on_screen() {
  local n=$1
  if [ "$n" = 1 ]; then wait_window; else next_window; fi
  [ "${W}x${H}" = "${sizes[$n]}" ] || fail "expected screen $n (${sizes[$n]}), the visible window is ${W}x${H}"
}

# Clicks a control n times: n left top width height. The pointer moves only for the first click
# (a synchronous move to where the pointer already is would wait for a motion that never comes).
click_times() {
  local n=$1 i
  shift
  click_rect "$@"
  for i in $(seq 2 "$n"); do
    xdotool click 1
    sleep 0.25
  done
}

# After a right Done on screen n: "Молодец!" in purple at the verdict label, the blue "Готово" gone
# from the Done button's place; unless the screen has no Next, the navy "Дальше>>" in its place.
# Keeps the screenshot. Arguments: n, verdict left top, Done left top, Next left top (or "none").
check_solved() {
  local n=$1 vl=$2 vt=$3 dl=$4 dt=$5 nl=$6 nt=${7:-}
  local file="$E2E_TMP/screen$n.png"
  local purple blue navy
  solved() {
    purple=$(count_colour "$file" "128,0,128" "$vl" "$vt" 200 34)
    blue=$(count_colour "$file" "0,0,255" "$dl" "$dt" 65 33)
    navy=$([ "$nl" = none ] || count_colour "$file" "0,0,128" "$nl" "$nt" 89 33)
    [ "$purple" -gt 30 ] && [ "$blue" = 0 ] && { [ "$nl" = none ] || [ "$navy" -gt 10 ]; }
  }
  await_shot "$file" solved || true
  [ "$purple" -gt 30 ] || fail "screen $n: no verdict after Done ($purple purple pixels)"
  [ "$blue" = 0 ] || fail "screen $n: Done is still shown after Done, so the answer was wrong ($blue blue pixels)"
  if [ "$nl" != none ]; then
    [ "$navy" -gt 10 ] || fail "screen $n: no Next button after the right answer ($navy navy pixels)"
  fi
  import -window "$WIN" "$E2E_SHOTS/workbook-screen$n.png"
  note "screen $n solved ($purple purple verdict pixels)"
}

start_desktop
start_app "$1"

# Screen 1: ВОЛК from the 3 x 3 letter grid; tile (c,r) at 24 + 40(c-1), 88 + 40(3-r).
on_screen 1
startup_ticks_past 1 # the verdicts are read once the timers' start-up tick is past
[ "${W}x${H}" = "${sizes[1]}" ] || fail "the jump bar's 1 led to a window of ${W}x${H}, not screen 1"
letter3() { click_rect $((24 + 40 * ($1 - 1))) $((88 + 40 * (3 - $2))) 41 41; }
letter3 1 2; letter3 2 3; letter3 1 1; letter3 3 2
click_rect 240 256 65 33 # Готово
check_solved 1 200 184 240 256 216 256
click_rect 216 256 89 33 # Дальше>>

# Screen 2: УЧЕНЬЕ ЛУЧШЕ БОГАТСТВА from the 5 x 5 grid; tile (c,r) at 24 + 40(c-1), 96 + 40(5-r).
on_screen 2
for clue in 4,4 4,2 1,4 4,1 4,3 1,4 2,5 4,4 4,2 1,1 1,4 3,2 2,2 3,3 2,3 2,1 4,5 2,1 5,5 2,3; do
  c=${clue%,*}; r=${clue#*,}
  click_rect $((24 + 40 * (c - 1))) $((96 + 40 * (5 - r))) 41 41
done
click_rect 440 424 65 33
check_solved 2 128 424 440 424 416 424
click_rect 416 424 89 33

# Screen 3: Труд человека кормит, а лень портит; word tile (c,r) at 24 + 112(c-1), 80 + 40(5-r).
on_screen 3
for clue in 2,4 3,2 1,3 3,4 1,1 3,1; do
  c=${clue%,*}; r=${clue#*,}
  click_rect $((24 + 112 * (c - 1))) $((80 + 40 * (5 - r))) 113 41
done
click_rect 408 336 65 33
check_solved 3 80 334 408 336 384 336
click_rect 384 336 89 33

# Screens 4 to 6: each empty slot (89 x 89) clicked until it shows its figure; a fresh slot shows
# circle after one click, triangle after two, square after three.
slot() { click_times "$1" "$2" "$3" 89 89; }

on_screen 4
slot 2 192 272 # slot 1: triangle
click_rect 400 328 65 33
check_solved 4 328 199 400 328 376 328 # the slot shows "?" again at once, as screen 4 does
click_rect 376 328 89 33

on_screen 5
slot 2 192 184 # slot 1: triangle
slot 1 16 272  # slot 2: circle
slot 2 104 272 # slot 3: triangle
slot 3 192 272 # slot 4: square
click_rect 400 328 65 33
check_solved 5 328 199 400 328 376 328
click_rect 376 328 89 33

on_screen 6
slot 3 104 96  # slot 1: square
slot 2 104 184 # slot 2: triangle
slot 1 192 184 # slot 3: circle
slot 2 16 272  # slot 4: triangle
slot 1 104 272 # slot 5: circle
slot 3 192 272 # slot 6: square
click_rect 400 328 65 33
check_solved 6 328 199 400 328 376 328
click_rect 376 328 89 33

# Screens 7 to 9: the sign button on the picture panel, "?" -> ">" -> "<" -> "=".
on_screen 7
click_times 2 287 161 33 33 # "<": four cars against five aircraft
click_rect 440 264 65 33
check_solved 7 120 263 440 264 416 264
click_rect 416 264 89 33

on_screen 8
click_times 3 266 122 40 42 # "=": three dolls against three bears
click_rect 432 264 65 33
check_solved 8 120 263 432 264 408 264
click_rect 408 264 89 33

on_screen 9
click_times 1 281 158 40 42 # ">": seven balloons against four balls
click_rect 432 264 65 33
check_solved 9 120 263 432 264 408 264
click_rect 408 264 89 33

# Screen 10: each category button clicked until it shows its card's category:
# once "Одежда", twice "Обувь", three times "Головной убор".
on_screen 10
click_times 2 120 88 121 49  # shoes: Обувь
click_times 3 16 200 121 49  # winter hat: Головной убор
click_times 2 120 304 121 49 # heels: Обувь
click_times 2 384 80 121 49  # trainers: Обувь
click_times 1 264 168 129 49 # trousers: Одежда
click_times 1 384 264 121 49 # skirt: Одежда
click_times 3 264 352 121 49 # brimmed hat: Головной убор
click_times 1 640 88 121 49  # jumper: Одежда
click_times 3 528 176 121 49 # cap: Головной убор
click_times 1 640 280 121 49 # dress: Одежда
click_rect 632 376 65 33
check_solved 10 56 375 632 376 none
navy=$(count_colour "$E2E_TMP/screen10.png" "0,0,128" 520 376 89 33)
[ "$navy" = 0 ] || fail "screen 10: Restart is still shown after the right answer"

click_rect 709 376 65 33 # Выход
wait_exit
[ "$APP_STATUS" = 0 ] || fail "Exit ended the program with status $APP_STATUS"
note "Exit: status 0"
echo "workbook walk: passed"
