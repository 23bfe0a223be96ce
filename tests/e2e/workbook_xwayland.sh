#!/usr/bin/env bash
# workbook on a Wayland desktop with XWayland: it takes X11 there, so screen 1 appears centred and is
# solved by clicks as on an X11 desktop; a platform the user chose is taken all the same.
source "$(dirname "$0")/wayland.bash"
start_weston xwayland
start_app "$1"
use_x11_window
[ "$W" = 385 ] && [ "$H" = 289 ] || fail "screen 1's client area is ${W}x${H}"
cx=$((OX + W / 2)) cy=$((OY + H / 2))
[ $((cx > 600 && cx < 680 && cy > 470 && cy < 550)) = 1 ] || fail "screen 1 is not centred: centre at $cx,$cy"
note "screen 1 is an X11 window, centred at $cx,$cy"

# ВОЛК: (1,2) (2,3) (1,1) (3,2)
click_rect 24 128 41 41; click_rect 64 88 41 41; click_rect 24 168 41 41; click_rect 104 128 41 41
click_rect 240 256 65 33 # Готово
purple=0
verdict_shown() { purple=$(count_colour "$1" "128,0,128" 200 184 180 40) && [ "$purple" -gt 30 ]; }
await_shot "$E2E_TMP/solved.png" verdict_shown || fail "no purple verdict on screen 1 ($purple pixels)"
note "screen 1 solved by clicks: $purple purple pixels"
cp "$E2E_TMP/solved.png" "$E2E_SHOTS/workbook-xwayland.png"
click_rect 320 256 65 33 # Выход
wait_exit
[ "$APP_STATUS" = 0 ] || fail "Exit ended the program with status $APP_STATUS"
[ ! -s "$APP_LOG" ] || fail "workbook printed: $(cat "$APP_LOG")"

# QT_QPA_PLATFORM=wayland: a Wayland window, and none on XWayland.
QT_QPA_PLATFORM=wayland start_app "$1"
_wayland_window_drawn() {
  shot "$E2E_TMP/wayland.png"
  [ "$(off_background "$E2E_TMP/wayland.png")" -gt 50000 ]
}
await 15 _wayland_window_drawn ||
  fail "with QT_QPA_PLATFORM=wayland no window is shown; it printed: $(cat "$APP_LOG")"
[ -z "$(x11_windows)" ] || fail "with QT_QPA_PLATFORM=wayland it opened an X11 window"
note "QT_QPA_PLATFORM=wayland: a Wayland window, no X11 one"
echo "workbook on XWayland: passed"
