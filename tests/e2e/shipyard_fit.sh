#!/usr/bin/env bash
# shipyard where its window at factor 1 (1017 x 697) is larger than the maximized window: on a netbook's
# 1024 x 600 screen ui draws the windows smaller by 0.82, to 0.82 device pixels an unscaled pixel; on a
# 1280 x 1024 screen that the desktop scales to 1.5, by 0.83, to 1.245. On each, the mast follows the
# pointer 50 unscaled pixels up and left of it, and "выход", inside the window, ends the program.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/fit.bash"
source "$(dirname "$0")/places.bash"
BINARY=$1
read_places "$BINARY"
at mast
mast_centre=("$CX" "$CY")
at exitButton
exit_button=("$L" "$T" "$PW" "$PH")

maroon="128,0,0"

play() { # what shot
  wait_window
  [ "$W" = $SW ] && [ "$W" -ge "$(scaled 1017)" ] && [ "$H" -ge "$(scaled 697)" ] ||
    fail "$1: the window is not maximized, or its content ($(scaled 1017) x $(scaled 697)) is cut: client area ${W}x$H"
  note "$1: maximized, client area ${W}x$H holds its content, $(scaled 1017) x $(scaled 697)"

  # The mast (9 x 289) follows the pointer to 700,300: its corner 50 up and left, at 650,250
  drag "$(scaled "${mast_centre[0]}")" "$(scaled "${mast_centre[1]}")" "$(scaled 550)" "$(scaled 250)" "$(scaled 700)" "$(scaled 300)"
  mast_moved() { [ "$(count_scaled "$1" "$maroon" 651 258 7 270)" -gt "$(scaled_area 1290)" ]; }
  await_shot "$E2E_TMP/moved.png" mast_moved || fail "$1: the mast is not at 650,250"
  note "$1: the mast followed the pointer: its corner at 650,250"
  import -window root "$E2E_SHOTS/$2"

  exit_by "$1" выход "${exit_button[@]}"
}

SW=1024 SH=600 S=0.82
start_desktop ${SW}x$SH
start_app "$BINARY"
play 1024x600 shipyard-1024x600.png
stop_desktop

SW=1280 SH=1024 S=1.245
start_desktop ${SW}x$SH
QT_SCALE_FACTOR=1.5 start_app "$BINARY"
play "1280x1024 at 1.5" shipyard-1280x1024-scale1.5.png
echo "shipyard fit e2e: passed"
