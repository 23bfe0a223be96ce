#!/usr/bin/env bash
# wordmaker where its window at factor 1 (953 x 633) would reach past the foot of the maximized window: on a
# netbook's 1024 x 600 screen ui draws the windows smaller by 0.9, to 0.9 device pixels an unscaled
# pixel; on a 1280 x 1024 screen that the desktop scales to 1.5, by 0.88, to 1.32. On each, a tile's
# drag lands 50 unscaled pixels up and left of the pointer and appends its letter to the word that
# "СЛОВО" shows, and "ВЫХОД", inside the window, ends the program.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/fit.bash"
source "$(dirname "$0")/places.bash"
BINARY=$1
read_places "$BINARY"
at tileL
tile_l=("$L" "$T" "$PW" "$PH") inside_l=($((L + 2)) $((T + 2)) $((PW - 4)) $((PH - 4)))
at wordButton
word_button=("$L" "$T" "$PW" "$PH")
at wordLabel
label_at=("$L" "$T")
at exitButton
exit_button=("$L" "$T" "$PW" "$PH")

green="0,128,0" # the tile Л
blue="0,0,255"  # the letters of the label and the list

play() { # what shot
  wait_window
  [ "$W" = $SW ] && [ "$H" -ge "$(scaled 633)" ] ||
    fail "$1: the window is not maximized, or its content ($(scaled 633) pixels down) is cut: client area ${W}x$H"
  note "$1: maximized, client area ${W}x$H holds its content, $(scaled 633) pixels down"

  # Л to the pointer at 300,260: its corner at 250,210
  press_and_move "$(middle "${tile_l[0]}" "${tile_l[2]}")" "$(middle "${tile_l[1]}" "${tile_l[3]}")" \
    "$(scaled 300)" "$(scaled 260)"
  release
  tile_moved() {
    [ "$(count_scaled "$1" "$green" 252 212 45 45)" -gt "$(scaled_area 1150)" ] &&
      [ "$(count_scaled "$1" "$green" "${inside_l[@]}")" = 0 ]
  }
  await_shot "$E2E_TMP/dragged.png" tile_moved || fail "$1: Л is not at 250,210, or is still in the row"
  note "$1: Л dragged to 250,210"

  click_scaled "${word_button[@]}" # СЛОВО
  local label=0
  word_shown() { label=$(count_scaled "$1" "$blue" "${label_at[@]}" 60 40) && [ "$label" -gt 40 ]; }
  await_shot "$E2E_TMP/word.png" word_shown || fail "$1: the word label does not show Л ($label blue pixels)"
  note "$1: СЛОВО: the label shows the letter dragged ($label blue pixels)"
  import -window root "$E2E_SHOTS/$2"

  exit_by "$1" ВЫХОД "${exit_button[@]}"
}

SW=1024 SH=600 S=0.9
start_desktop ${SW}x$SH
start_app "$BINARY"
play 1024x600 wordmaker-1024x600.png
stop_desktop

SW=1280 SH=1024 S=1.32
start_desktop ${SW}x$SH
QT_SCALE_FACTOR=1.5 start_app "$BINARY"
play "1280x1024 at 1.5" wordmaker-1280x1024-scale1.5.png
echo "wordmaker fit e2e: passed"
