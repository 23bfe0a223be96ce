#!/usr/bin/env bash
# wordmaker's word list pasted into from another program's clipboard on a real X server: a paste
# reads it once and waits on its owner a moment at most, so an owner that answers once and goes, or
# late, or never, or with what is not text, neither ends nor freezes the program; a text longer than
# the list could hold (1 MB) is refused whole. The list holds "кот" before each paste.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/fit.bash"
source "$(dirname "$0")/places.bash"
read_places "$1"
at wordList
list=("$L" "$T" "$PW" "$PH")
at exitButton
exit_button=("$L" "$T" "$PW" "$PH")
source "$(dirname "$0")/clipboard.bash"
S=1 # the window at factor 1
start_desktop
setxkbmap -layout us,ru
start_app "$1"
wait_window

click_rect "${list[@]}" # the word list (its lower part, below the text: the pointer stays there)
kot() { xdotool key Cyrillic_ka Cyrillic_o Cyrillic_te; }
kot
box_holds кот "typing"

mb=$((1 << 20))
# mode selection bytes how, and what the list holds then
while read -r mode selection bytes how holds; do
  kot # in place of the whole list, selected
  paste_from "$mode" "$selection" "$bytes" "$how"
  box_holds "$holds" "a paste ($how) from a $mode owner of $bytes bytes"
done <<TABLE
whole CLIPBOARD 8 ctrl+v котЖЖЖЖ
whole CLIPBOARD 8 shift+Insert котЖЖЖЖ
once CLIPBOARD 8 ctrl+v котЖЖЖЖ
once CLIPBOARD $mb ctrl+v кот
whole CLIPBOARD $mb ctrl+v кот
slow CLIPBOARD 8 ctrl+v кот
never CLIPBOARD 8 ctrl+v кот
never CLIPBOARD 8 shift+Insert кот
lie CLIPBOARD 8 ctrl+v кот
incr CLIPBOARD $mb ctrl+v кот
whole PRIMARY 8 middle котЖЖЖЖ
never PRIMARY 8 middle кот
TABLE
for f in "${FREEZES[@]}"; do note "$f"; done

exit_by wordmaker ВЫХОД "${exit_button[@]}"
echo "wordmaker clipboard e2e: passed"
