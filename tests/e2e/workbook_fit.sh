#!/usr/bin/env bash
# workbook on a netbook's screen of 1024 x 600, where its windows fit as they are: screen 1 solved by
# clicks; and with --large on a whiteboard of 1920 x 1080: every screen grown to 2.29 times its size
# (screen 2, the tallest, fills the height), inside the screen, screen 1 solved by clicks there too.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/fit.bash"
BINARY=$1

# ВОЛК: (1,2) (2,3) (1,1) (3,2), then Готово; the verdict is purple
solve_screen1() { # what
  click_scaled 24 128 41 41; click_scaled 64 88 41 41; click_scaled 24 168 41 41; click_scaled 104 128 41 41
  click_scaled 240 256 65 33
  local purple=0
  verdict_shown() { purple=$(count_scaled "$1" "128,0,128" 200 184 180 40) && [ "$purple" -gt $((30 * ${S%.*})) ]; }
  await_shot "$E2E_TMP/solved.png" verdict_shown || fail "$1: no purple verdict on screen 1 ($purple pixels)"
  note "$1: screen 1 solved ($purple purple pixels)"
}

SW=1024 SH=600 S=1
start_desktop ${SW}x$SH
start_app "$BINARY"
wait_window
[ "$W" = 385 ] && [ "$H" = 289 ] || fail "1024x600: screen 1's client area is ${W}x$H"
inside_screen "1024x600: screen 1"
solve_screen1 "1024x600"
import -window root "$E2E_SHOTS/workbook-1024x600.png"
exit_by 1024x600 Выход 320 256 65 33

stop_desktop # for one of another size

SW=1920 SH=1080 S=2.29
start_desktop ${SW}x$SH
start_app "$BINARY" --large
wait_window
[ "$W" = "$(scaled 385)" ] && [ "$H" = "$(scaled 289)" ] ||
  fail "--large: screen 1's client area is ${W}x$H, not $(scaled 385)x$(scaled 289)"
inside_screen "--large: screen 1"
solve_screen1 "--large"
import -window root "$E2E_SHOTS/workbook-large-1920x1080.png"
click_scaled 216 256 89 33 # Дальше>>
next_window
[ "$W" = "$(scaled 577)" ] && [ "$H" = "$(scaled 458)" ] ||
  fail "--large: screen 2's client area is ${W}x$H, not $(scaled 577)x$(scaled 458)"
inside_screen "--large: screen 2"
click_scaled 0 0 25 25 # the jump bar's 1
next_window
exit_by --large Выход 320 256 65 33
echo "workbook fit e2e: passed"
