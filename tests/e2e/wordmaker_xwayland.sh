#!/usr/bin/env bash
# wordmaker on a Wayland desktop with XWayland: the window opens maximized, and a tile dragged with
# the button held lands as on an X11 desktop, its top-left corner 50 pixels up and left of the pointer.
source "$(dirname "$0")/wayland.bash"
start_weston xwayland
start_app "$1"
use_x11_window
[ "$W" -ge 1000 ] && [ "$H" -ge 700 ] || fail "the window is not maximized: client area ${W}x${H}"
note "an X11 window, maximized: client area ${W}x${H}"

ground="185,209,234" # paleBlue
green="0,128,0"      # the tile Л
# Л (136,136) to the pointer at 300,260: its corner at 250,210
drag 160 160 300 260
tile_moved() {
  [ "$(count_colour "$1" "$green" 250 210 49 49)" -gt 1500 ] &&
    [ "$(count_colour "$1" "$ground" 137 137 47 47)" -gt 1500 ]
}
await_shot "$E2E_TMP/dragged.png" tile_moved || fail "Л is not at 250,210, or its place in the row is not empty"
note "Л dragged to 250,210"
cp "$E2E_TMP/dragged.png" "$E2E_SHOTS/wordmaker-xwayland.png"
click_rect 800 592 89 41 # ВЫХОД
wait_exit
[ "$APP_STATUS" = 0 ] || fail "ВЫХОД ended the program with status $APP_STATUS"
[ ! -s "$APP_LOG" ] || fail "wordmaker printed: $(cat "$APP_LOG")"
echo "wordmaker on XWayland: passed"
