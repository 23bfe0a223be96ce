#!/usr/bin/env bash
# shipyard on a real X server with the keyboard alone: a stray Space and Return at the start (the hull
# picked up and put down) end nothing, выход is the second stop of Tab; then the nine parts put
# together into a ship: the arrows to a part, Space to pick it up, the arrows that carry it (16 unscaled
# pixels a step, 64 with Shift), Space to put it down. The ship is read on a screenshot (kept as shipyard-keys-assembled.png).
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/places.bash"
source "$(dirname "$0")/keys.bash"
read_places "$1"
start_desktop

stray_keys_end_nothing "$1"
press Tab Return
keys_ended_it "выход by Tab and Return"

start_app "$1"
wait_window
await_focus
[ "$W" -ge 1020 ] && [ "$H" -ge 700 ] || fail "the window is not maximized: client area ${W}x${H}"
KEYS=0
# Each part: the arrows that take the focus to it from the part before (the hull has it at first),
# then the arrows that carry it (R, L, U, D; in capitals with Shift).
plan=(
  "Up Up Up|RRRRRDDDDDDdd"             # porthole 1 at 568,528
  "Left Up Up|RRRRRRDDDDDdd"           # porthole 2 at 656,536
  "Up Left|RRRRRRrrDDDD"               # porthole 3 at 704,536
  "Up Left|RRRRRRRRRRDDDDDDDdd"        # the anchor at the bow: 800,520
  "Left Up Down|RRRRRRRrrddd"          # the hull: 504,496
  "Left Up|RRRrrDDD"                   # the mast: 616,264
  "Up|RRRRRRDDDdd"                     # flag, at the mast's top: 624,256
  "Left Left Up|RRRRRRRRRrrDDDDD"      # the sun emblem: 648,344
  "Left Left|RRRRRRRRRDddd"            # the sail behind mast and emblem: 616,296
)
declare -A arrow=([R]=shift+Right [L]=shift+Left [U]=shift+Up [D]=shift+Down [r]=Right [l]=Left [u]=Up [d]=Down)
for step in "${plan[@]}"; do
  # shellcheck disable=SC2086 # the step's keys, one word each
  press ${step%%|*}
  press space
  carry=${step#*|}
  for ((i = 0; i < ${#carry}; i++)); do press "${arrow[${carry:i:1}]}"; done
  press space
done
sky="166,202,240"
at mast
mast_centre=("$CX" "$CY")
at porthole1
porthole_centre=("$CX" "$CY")
maroon="128,0,0"
blue="0,0,255"
in_place_checks "hull $maroon 504 496 1500" "flag 255,0,0 624 256 1000" "sail 255,255,255 616 296 5000" \
  "emblem 0,0,0 648 344 300" "anchor 0,0,0 800 520 300" "porthole1 $blue 568 528 1500" \
  "porthole2 $blue 656 536 1500" "porthole3 $blue 704 536 1500"
ship() {
  colours_in_place "$1" "${CHECKS[@]}" "mast $maroon 617 272 7 240 1500" || return 1
  # and nothing is left at the parts' start places: the sky there
  [ "$(pixel "$1" "${mast_centre[@]}")" = "$sky" ] && [ "$(pixel "$1" "${porthole_centre[@]}")" = "$sky" ] ||
    { wrong="a part is still at its start place"; return 1; }
}
await_shot "$E2E_TMP/ship.png" ship || fail "$wrong"
import -window "$WIN" "$E2E_SHOTS/shipyard-keys-assembled.png"
note "the nine parts make a ship: $KEYS keys"
press Tab space # выход
keys_ended_it "выход by Tab and Space"
echo "shipyard keys e2e: passed ($KEYS keys)"
