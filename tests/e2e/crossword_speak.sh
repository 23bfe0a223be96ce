#!/usr/bin/env bash
# crossword reading aloud (--speak), with no screen reader: a click on a word's number tile speaks its
# clue, the whole of it though the screen shows it over two lines.
# What the program speaks is read from Speech Dispatcher's log (espeak-ng's voice, to no sound card).
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/keys.bash"
source "$(dirname "$0")/orca.bash"
source "$(dirname "$0")/crossword.bash"
start_desktop
read_controls "$1"
start_speech espeak-ng
start_app "$1" --speak
wait_window
await_focus
press Return # Кроссворд №1
await_shot "$E2E_TMP/one.png" find_face || fail "Return did not show Кроссворд №1"
click_control crossword1Tile2
await_spoken "2. Множество, которое имеет общий набор характеристик."
press shift+Tab End Return # from the first square back to the menu bar, its last item: Выход
keys_ended_it "Выход"
echo "crossword speak e2e: passed"
