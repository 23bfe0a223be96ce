#!/usr/bin/env bash
# shipyard on a real X server: the window opens maximized on its sky-blue ground, the mast follows a
# held pointer smoothly and a circle in jumps, all nine parts are dragged together into a ship (its
# screenshot is kept as shipyard-assembled.png), and "выход" ends the program.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/places.bash"
read_places "$1"
start_desktop
start_app "$1"
wait_window
[ "$W" -ge 1020 ] && [ "$H" -ge 700 ] || fail "the window is not maximized: client area ${W}x${H}"
note "maximized: client area ${W}x${H}"

sky="166,202,240"
maroon="128,0,0"
blue="0,0,255"

# A drag with one move: a large part jumps straight to where the pointer puts it.
jump() {
  xdotool mousemove --sync $((OX + $1)) $((OY + $2))
  sleep 0.05
  xdotool mousedown 1
  sleep 0.1
  xdotool mousemove --sync $((OX + $3)) $((OY + $4))
  sleep 0.1
  xdotool mouseup 1
  sleep 0.3
}

# The mast's fill, inside its outline and clear of its ends.
at mast
mast_at=($((L + 1)) $((T + 8)) $((PW - 2)) $((PH - 19)))
shot "$E2E_TMP/start.png"
[ "$(pixel "$E2E_TMP/start.png" 700 400)" = "$sky" ] || fail "the ground is not sky blue"
[ "$(count_colour "$E2E_TMP/start.png" "$maroon" "${mast_at[@]}")" -gt 1500 ] || fail "no mast at its start place"

# The mast (9 x 289) follows every step of the pointer to 1000,300: its corner at 950,250.
drag "$CX" "$CY" 700 200 1000 300
# A circle (porthole 1, 57 x 57): onto the ground at 1050,150 it jumps to 1000,100; stepping right,
# it stays while the pointer is inside it and jumps again once the pointer leaves it, 7 pixels on.
at porthole1
drag "$CX" "$CY" 1050 150 1056 150
moved() {
  [ "$(count_colour "$1" "$maroon" 951 258 7 270)" -gt 1500 ] || { wrong="the mast is not at 950,250"; return 1; }
  [ "$(count_colour "$1" "$maroon" "${mast_at[@]}")" = 0 ] || { wrong="the mast is still at its start place"; return 1; }
  [ "$(count_colour "$1" "$blue" 1000 100 57 57)" -gt 1500 ] || { wrong="the circle is not at 1000,100"; return 1; }
}
await_shot "$E2E_TMP/moved.png" moved || fail "$wrong"
drag 1028 128 1050 150 1057 150
jumped() { [ "$(count_colour "$1" "$blue" 1007 100 57 57)" -gt 1500 ]; }
await_shot "$E2E_TMP/jumped.png" jumped || fail "the circle did not jump to 1007,100"
note "the mast followed smoothly, the circle in jumps"

# The ship: every part's corner 50 pixels up and left of where the pointer lets it go; the order
# keeps each drop point on the ground when it is made.
jump 1035 128 640 595                                # porthole 1 at 590,545
at porthole2 && jump "$CX" "$CY" 706 595             # porthole 2 at 656,545
at porthole3 && jump "$CX" "$CY" 772 595             # porthole 3 at 722,545
at anchor && drag "$CX" "$CY" 850 570                # the anchor at the bow: 800,520
at hull && jump "$CX" "$CY" 550 550                  # the hull: 500,500
drag 954 394 670 322                                 # the mast: 620,272
at flag && drag "$CX" "$CY" 679 322                  # flag, at the mast's top: 629,272
at emblem && jump "$CX" "$CY" 684 406                # the sun emblem: 634,356
at sail && jump "$CX" "$CY" 662 350                  # the sail behind mast and emblem: 612,300
in_place_checks "hull $maroon 500 500 1500" "flag 255,0,0 629 272 1000" "sail 255,255,255 612 300 5000" \
  "emblem 0,0,0 634 356 300" "anchor 0,0,0 800 520 300" "porthole1 $blue 590 545 1500" \
  "porthole2 $blue 656 545 1500" "porthole3 $blue 722 545 1500"
ship() { colours_in_place "$1" "${CHECKS[@]}" "mast $maroon 621 280 7 240 1500"; }
await_shot "$E2E_TMP/ship.png" ship || fail "$wrong"
import -window "$WIN" "$E2E_SHOTS/shipyard-assembled.png"
note "the nine parts make a ship"

at exitButton
click_rect "$L" "$T" "$PW" "$PH" # выход
wait_exit
[ "$APP_STATUS" = 0 ] || fail "выход ended the program with status $APP_STATUS"
note "выход: status 0"
echo "shipyard e2e: passed"
