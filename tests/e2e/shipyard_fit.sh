#!/usr/bin/env bash
# shipyard on a 1280 x 1024 screen that the desktop scales to 1.5: its layout (1017 x 697) is wider
# than the maximized window, so ui shrinks the windows by 0.83, to 1.245 device pixels a layout
# pixel; the mast still follows the pointer, and "выход", inside the window, ends the program.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/fit.bash"
SW=1280 SH=1024 S=1.245
start_desktop ${SW}x$SH
QT_SCALE_FACTOR=1.5 start_app "$1"
wait_window
[ "$W" = $SW ] && [ "$H" -ge 950 ] || fail "the window is not maximized: client area ${W}x$H"
[ "$W" -ge "$(scaled 1017)" ] || fail "the layout ($(scaled 1017) pixels across) is cut by the window (${W})"
note "maximized: client area ${W}x$H holds the layout, $(scaled 1017) pixels across"

maroon="128,0,0"
# The mast (392,72, 9 x 289) follows the pointer to 700,300: its corner 50 up and left, at 650,250
drag "$(scaled 396)" "$(scaled 216)" "$(scaled 550)" "$(scaled 250)" "$(scaled 700)" "$(scaled 300)"
shot "$E2E_TMP/moved.png"
[ "$(count_scaled "$E2E_TMP/moved.png" "$maroon" 651 258 7 270)" -gt 2000 ] || fail "the mast is not at 650,250"
note "the mast followed the pointer: its corner at 650,250"

click_scaled 912 652 105 45 # выход
wait_exit
[ "$APP_STATUS" = 0 ] || fail "выход ended the program with status $APP_STATUS"
note "выход: status 0"
echo "shipyard fit e2e: passed"
