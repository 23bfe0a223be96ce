#!/usr/bin/env bash
# A crossword square pasted into from another program's clipboard on a real X server: an owner that
# answers once and goes, late, never, or with what is not text neither ends nor freezes the program,
# a text longer than a square holds (1 MB) is refused whole, and a short one goes in. The square
# holds "о" before each paste.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/keys.bash"
source "$(dirname "$0")/crossword.bash"
source "$(dirname "$0")/clipboard.bash"
start_desktop
setxkbmap -layout us,ru
read_controls "$1"
start_app "$1"
wait_window
await_focus
press Return # Кроссворд №1, its first square with the focus
await_shot "$E2E_TMP/one.png" find_face || fail "Return did not show Кроссворд №1"
press Cyrillic_o
box_holds о "typing"

mb=$((1 << 20))
while read -r mode selection bytes how holds; do
  press Cyrillic_o # in place of the square's letter, selected
  paste_from "$mode" "$selection" "$bytes" "$how"
  box_holds "$holds" "a paste ($how) from a $mode owner of $bytes bytes"
done <<TABLE
whole CLIPBOARD 4 ctrl+v оЖЖ
once CLIPBOARD 4 ctrl+v оЖЖ
whole CLIPBOARD $mb ctrl+v о
never CLIPBOARD 4 ctrl+v о
slow CLIPBOARD 4 shift+Insert о
lie CLIPBOARD 4 ctrl+v о
TABLE
for f in "${FREEZES[@]}"; do note "$f"; done
echo "crossword clipboard e2e: passed"
