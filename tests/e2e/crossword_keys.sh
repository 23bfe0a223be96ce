#!/usr/bin/env bash
# crossword on a real X server with the keyboard alone: the menu bar has the focus at the start, so a
# stray Return chooses "Кроссворд №1" and ends nothing, and Выход is reached by Shift+Tab and the
# arrows; then both crosswords solved letter by letter (Cyrillic keys, Tab from square to square)
# and checked by Space on "Проверка" with no square purple, a wrong letter turned purple by the next
# check, and "Очистка" from the menu.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/keys.bash"
source "$(dirname "$0")/crossword.bash"
start_desktop
setxkbmap -layout us,ru # a Russian desktop, as a school computer has it
read_controls "$1"

stray_keys_end_nothing "$1"
press shift+Tab End Return # from the first square back to the menu bar, its last item: Выход
keys_ended_it "Выход by Shift+Tab, End and Return"

start_app "$1"
wait_window
await_focus
KEYS=0
press Return # Кроссворд №1
await_shot "$E2E_TMP/one.png" find_face || fail "Return did not show Кроссворд №1"
# The letters in the order of the cells' names, each typed and followed by Tab.
type_cells() {
  local k
  for k in "$@"; do press "Cyrillic_$k" Tab; done
}
# Crossword 1: its cells 1 ... 22 (О Б К Л А В С С А Л И А Т У Р А К Ъ Е Ц Л К), then Проверка.
type_cells o be ka el a ve es es a el i a te u er a ka hardsign ie tse el ka
press space
# Every square of crossword 1 (its letters are purple too: the squares' grounds are read).
one_cells=$(cells_of crossword1)
# shellcheck disable=SC2086 # the cells, one word each
await_shot "$E2E_TMP/one-checked.png" cells_are white $one_cells || fail "crossword 1: $wrong after the check"
note "crossword 1 solved and checked with $KEYS keys: no square purple"
one=$KEYS

# Crossword 2 from the menu bar, the next stop after Проверка: its second item.
press Tab Right Return
two_shown() { [ "$(pixel "$1" 60 $((M + 12)))" = "$maroon" ]; }
await_shot "$E2E_TMP/two.png" two_shown || fail "Кроссворд №2 is not shown"
# Its cells 1 ... 23: Ш А О Б А Н Н Р О Д Г М Л Т Е О Т М О Р Т И М
type_cells sha a o be a en en er o de ghe em el te ie o te em o er te i em
press space
two_cells="crossword2Cell5 crossword2Cell1 crossword2Cell2 crossword2Cell20 crossword2Cell23 crossword2Cell16"
# shellcheck disable=SC2086 # the cells, one word each
await_shot "$E2E_TMP/two-checked.png" cells_are white $two_cells || fail "crossword 2: $wrong after the check"
none_in_panel "$E2E_TMP/two-checked.png" "$purple" crossword2 || fail "crossword 2: purple after a right check"
note "crossword 2 solved and checked with $((KEYS - one)) keys"

# A wrong letter in the last square (cell 23, М), Проверка again: that square turns purple.
press shift+Tab x Tab space
await_shot "$E2E_TMP/wrong.png" cells_are purple crossword2Cell23 || fail "crossword 2: $wrong after a wrong letter"
cells_are "$E2E_TMP/wrong.png" white crossword2Cell1 crossword2Cell20 || fail "crossword 2: $wrong"
note "a wrong letter turns its square purple"

press Tab Right Right Return # Очистка: the menu bar's third item
cleared() {
  cells_are "$1" white crossword2Cell23 crossword2Cell1 && none_in_panel "$1" 255,0,0 crossword2
}
await_shot "$E2E_TMP/cleared.png" cleared || fail "Очистка by the keys: ${wrong:-letters are left}"
note "Очистка by the keys: every square white and empty"
press End Return # the menu bar keeps the focus: its last item, Выход
keys_ended_it "Выход from the menu bar"
echo "crossword keys e2e: passed ($one keys for crossword 1)"
