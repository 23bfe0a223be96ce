#!/usr/bin/env bash
# shipyard grown with --large to factors that are not whole, 1.51 (on a 1920 x 1080 screen) and 1.66
# (1920 x 1185): the anchor dragged over the other parts and across the sky leaves no trail; the sky
# and the other parts look as in the fresh window.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/fit.bash"
source "$(dirname "$0")/places.bash"
BINARY=$1
read_places "$BINARY"
at anchor
anchor=("$L" "$T" "$PW" "$PH")
at mast
mast=("$L" "$T" "$PW" "$PH")

# The anchor and the mast, narrower than 50: the pointer never lies over them, so
# they follow every move
drags() {
  drag_leaves_no_trail "at $S: anchor" "${anchor[@]}" 330 200 800 420 650 300
  drag_leaves_no_trail "at $S: mast" "${mast[@]}" 500 150 900 300 700 200
}
on_grown_screens drags "1080 1.51" "1185 1.66"
echo "shipyard trails e2e: passed"
