#!/usr/bin/env bash
# workbook on a high-density screen: screen 4 with a figure in its slot at the desktop's scale 1 and 2,
# the window twice as large with every control in the same place, and the edges of the given
# figures (button glyphs) and of the slot's picture as sharp at scale 2 as at scale 1.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/hidpi.bash"
BINARY=$1
start_desktop 2560x1600

# The jump bar's "4", then the slot once: it shows the circle.
to_screen4() {
  click_rect $((72 * S)) 0 $((25 * S)) $((25 * S))
  next_window
  click_rect $((192 * S)) $((272 * S)) $((89 * S)) $((89 * S))
  await_shot "$E2E_TMP/circle.png" circle_shown || fail "screen 4's slot does not show the circle ($got)"
}
circle_shown() { got=$(pixel "$1" $((236 * S)) $((316 * S))) && [ "$got" = "232,232,0" ]; }
shoot_at_scale 1 "$E2E_TMP/one.png" to_screen4
w1=$W h1=$H
shoot_at_scale 2 "$E2E_TMP/two.png" to_screen4
cp "$E2E_TMP/two.png" "$E2E_SHOTS/workbook-screen4-scale2.png"
doubled "$w1" "$h1" "$W" "$H" "screen 4"
same_layout "$E2E_TMP/one.png" "$E2E_TMP/two.png" 0 0 "$w1" "$h1" "screen 4"
sharp "$E2E_TMP/one.png" "$E2E_TMP/two.png" 16 96 267 177 "the given figures"
sharp "$E2E_TMP/one.png" "$E2E_TMP/two.png" 192 272 89 89 "the slot's circle"
echo "workbook hidpi e2e: passed"
