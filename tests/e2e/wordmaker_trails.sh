#!/usr/bin/env bash
# wordmaker grown with --large to factors that are not whole, 1.51 (on a 1920 x 984 screen) and 1.66
# (1920 x 1080): a tile dragged across the ground and back leaves no trail; the ground and the other
# tiles look as in the fresh window.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/fit.bash"
source "$(dirname "$0")/places.bash"
BINARY=$1
read_places "$BINARY"
at tileL

# Л (136,136) down into the ground below the row, across to the right and back
drag() { drag_leaves_no_trail "at $S" "$L" "$T" "$PW" "$PH" 200 250 700 270 400 240; }
on_grown_screens drag "984 1.51" "1080 1.66"
echo "wordmaker trails e2e: passed"
