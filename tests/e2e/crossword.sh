#!/usr/bin/env bash
# crossword on a real X server: the window at its place with its menu bar and no crossword; both
# crosswords chosen from the menu; letters typed with the keyboard (Cyrillic keys and Latin
# look-alikes), and pastes with nothing on the clipboard that keep a cell's letter; "Проверка"
# colouring exactly the wrong cells of its crossword purple; a tile's tooltip; "Очистка" emptying and
# uncolouring both; "Выход" ending the program.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/crossword.bash"

infobk=255,255,225  # a tooltip's background

start_desktop
# A Russian desktop: the Latin and the Russian layout, as a school computer has them. xdotool types a
# Cyrillic keysym on the key that carries it in the Russian layout.
setxkbmap -layout us,ru
read_controls "$1"
start_app "$1"
wait_window
read -r _ _ width height <<<"${AT[crosswordWindow]}"
[ "$W" = "$width" ] && [ "$H" = "$height" ] || fail "the window's inside is ${W}x${H}, not ${width}x${height}"
[ $((OX >= 179 && OX <= 190 && OY >= 168 && OY <= 200)) = 1 ] || fail "the window is not at 179,168: inside at $OX,$OY"
note "window at $OX,$OY, ${W}x${H}"

# The menu bar's items, found on a screenshot: the runs of dark caption pixels along the bar.
shot "$E2E_TMP/start.png"
mapfile -t items < <(convert "$E2E_TMP/start.png" -crop "${W}x14+$OX+$OY" +repage -depth 8 txt:- |
  awk -F'[ ,:()]+' '$1 ~ /^[0-9]+$/ && $4 + $5 + $6 < 300 { dark[$1] = 1 }
    END { s = -1; for (x = 0; x <= 400; x++) if (dark[x]) { if (s < 0 || x > prev + 6) { if (s >= 0) print int((s + prev) / 2); s = x } prev = x }
          if (s >= 0) print int((s + prev) / 2) }')
[ "${#items[@]}" = 4 ] || fail "expected four menu items, found ${#items[@]}: ${items[*]}"
menu() { click_at "${items[$1]}" 8; }
note "menu items at x = ${items[*]}"

# The window starts empty below its menu bar: nothing of either crossword's colours.
[ "$(count_colour "$E2E_TMP/start.png" "$blue" 0 20 688 428)" = 0 ] &&
  [ "$(count_colour "$E2E_TMP/start.png" "$maroon" 0 20 688 428)" = 0 ] || fail "a crossword is shown at the start"
[ "$(pixel "$E2E_TMP/start.png" 344 300)" = "$face" ] || fail "the window's face is $(pixel "$E2E_TMP/start.png" 344 300)"
note "no crossword at the start"

# Clicks a control of a panel within its rectangle.
click_in() { locate "$1"; click_rect "$CX" "$CY" "$CW" "$CH"; }
expect_cells() { cells_are "$@" || fail "$wrong"; }
# The white and the purple cells of a check, on screenshots taken until they show.
cells_checked() { # file "white cells" "purple cells"
  await_shot "$1" both_colours "$2" "$3" || fail "$wrong"
}
# shellcheck disable=SC2086 # each list of cells, one word a cell
both_colours() { cells_are "$1" white $2 && cells_are "$1" purple $3; }
type_key() { xdotool key "$1"; sleep 0.1; }

# Crossword 1: К Л from Cyrillic keys, "a" the Latin look-alike of А, a wrong "x" for В.
menu 0
await_shot "$E2E_TMP/one.png" find_face || fail "Кроссворд №1 is not shown"
note "crossword 1 shown; the client area begins at y=$M"
click_control crossword1Cell3; type_key Cyrillic_KA
# On a fresh X server nothing is on the clipboard: a paste onto the selected К pastes nothing and
# keeps the К, which the check below finds right.
type_key ctrl+a; type_key ctrl+v; type_key shift+Insert
click_control crossword1Cell4; type_key Cyrillic_el
click_control crossword1Cell5; type_key a
click_control crossword1Cell6; type_key x
click_in crossword1Check
cells_checked "$E2E_TMP/one-checked.png" "crossword1Cell3 crossword1Cell4 crossword1Cell5" "crossword1Cell6 crossword1Cell10 crossword1Cell7 crossword1Cell1 crossword1Cell16 crossword1Cell20"
note "crossword 1 checked: К, л and a right, x and the empty cells purple"
cp "$E2E_TMP/one-checked.png" "$E2E_SHOTS/crossword-1-checked.png"

# A tooltip of crossword 2's tile 1, while the mouse rests on it.
menu 1
two_shown() { locate crossword2; [ "$(pixel "$1" $((CX + 4)) $((CY + 4)))" = "$maroon" ]; }
await_shot "$E2E_TMP/two.png" two_shown || fail "Кроссворд №2 is not shown"
expect_cells "$E2E_TMP/two.png" white crossword2Cell5 crossword2Cell1 crossword2Cell20
locate crossword2Tile1
xdotool mousemove --sync $((OX + CX + CW / 2)) $((OY + CY + CH / 2))
tip_shown() { tip=$(count_colour "$1" "$infobk" 56 "$M" 600 200) && [ "$tip" -gt 200 ]; }
await_shot "$E2E_TMP/tip.png" tip_shown || fail "no tooltip over tile 1 of crossword 2 ($tip pixels)"
note "tile 1 of crossword 2 shows its tooltip ($tip pixels)"

# Crossword 2: Ш typed, "r" the one Latin form of the last Р of МОНИТОР.
click_control crossword2Cell1; type_key Cyrillic_sha
click_control crossword2Cell20; type_key r
click_in crossword2Check
cells_checked "$E2E_TMP/two-checked.png" "crossword2Cell1 crossword2Cell20" "crossword2Cell5 crossword2Cell2 crossword2Cell23 crossword2Cell16"
note "crossword 2 checked: Ш and r right, the empty cells purple"
cp "$E2E_TMP/two-checked.png" "$E2E_SHOTS/crossword-2-checked.png"

# Back to crossword 1: its letters and colours are as they were.
menu 0
cells_checked "$E2E_TMP/one-again.png" "crossword1Cell3 crossword1Cell4 crossword1Cell5" "crossword1Cell6 crossword1Cell10"
note "crossword 1 kept its colours"

# Очистка with crossword 1 shown clears both.
menu 2
cleared_one() {
  cells_are "$1" white crossword1Cell3 crossword1Cell6 crossword1Cell10 crossword1Cell7 crossword1Cell1 crossword1Cell16 crossword1Cell20 &&
    { none_in_panel "$1" "$purple" crossword1 || { wrong="crossword 1 still shows purple after Очистка"; false; }; }
}
await_shot "$E2E_TMP/cleared-one.png" cleared_one || fail "$wrong"
menu 1
cleared_two() {
  cells_are "$1" white crossword2Cell1 crossword2Cell20 crossword2Cell5 crossword2Cell2 crossword2Cell23 crossword2Cell16 &&
    { none_in_panel "$1" "$purple" crossword2 || { wrong="crossword 2 still shows purple after Очистка"; false; }; } &&
    # the cleared cells are empty: no red letter is left in crossword 2
    { none_in_panel "$1" 255,0,0 crossword2 || { wrong="crossword 2 still shows letters after Очистка"; false; }; }
}
await_shot "$E2E_TMP/cleared-two.png" cleared_two || fail "$wrong"
note "Очистка: both crosswords white and empty"

menu 3
wait_exit
[ "$APP_STATUS" = 0 ] || fail "Выход ended the program with status $APP_STATUS"
note "Выход: status 0"
echo "crossword e2e: passed"
