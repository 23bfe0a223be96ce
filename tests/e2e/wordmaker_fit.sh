#!/usr/bin/env bash
# wordmaker on a 1280 x 1024 screen that the desktop scales to 1.5: the layout (633 pixels down)
# would reach past the foot of the maximized window, so ui shrinks the windows by 0.88, to 1.32 device
# pixels a layout pixel. A tile's drag lands 50 layout pixels up and left of the pointer and appends
# its letter to the word that "СЛОВО" shows; "ВЫХОД", inside the window, ends the program.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/fit.bash"
SW=1280 SH=1024 S=1.32
start_desktop ${SW}x$SH
QT_SCALE_FACTOR=1.5 start_app "$1"
wait_window
[ "$W" = $SW ] && [ "$H" -ge 950 ] || fail "the window is not maximized: client area ${W}x$H"
[ "$H" -ge "$(scaled 633)" ] || fail "the layout ($(scaled 633) pixels down) is cut by the window (${H})"
note "maximized: client area ${W}x$H holds the layout, $(scaled 633) pixels down"

green="0,128,0" # the tile Л
blue="0,0,255"  # the letters of the label and the list

# Л (136,136) to the pointer at 300,260: its corner at 250,210
press_and_move "$(middle 136 49)" "$(middle 136 49)" "$(scaled 300)" "$(scaled 260)"
release
shot "$E2E_TMP/dragged.png"
[ "$(count_scaled "$E2E_TMP/dragged.png" "$green" 252 212 45 45)" -gt 2000 ] || fail "Л is not at 250,210"
[ "$(count_scaled "$E2E_TMP/dragged.png" "$green" 138 138 45 45)" = 0 ] || fail "Л is still in the row"
note "Л dragged to 250,210"

click_scaled 121 384 81 41 # СЛОВО
shot "$E2E_TMP/word.png"
label=$(count_scaled "$E2E_TMP/word.png" "$blue" 257 392 60 40)
[ "$label" -gt 40 ] || fail "the word label does not show Л ($label blue pixels)"
note "СЛОВО: the label shows the letter dragged ($label blue pixels)"
import -window root "$E2E_SHOTS/wordmaker-1280x1024-scale1.5.png"

click_scaled 800 592 89 41 # ВЫХОД
wait_exit
[ "$APP_STATUS" = 0 ] || fail "ВЫХОД ended the program with status $APP_STATUS"
note "ВЫХОД: status 0"
echo "wordmaker fit e2e: passed"
