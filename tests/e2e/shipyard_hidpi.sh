#!/usr/bin/env bash
# shipyard on a high-density screen: the maximized window at the desktop's scale 1 and 2, its content
# the same at twice the size, the shapes' one-pixel outlines two device pixels wide, and the edges of
# every ship picture as sharp at scale 2 as at scale 1.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/hidpi.bash"
source "$(dirname "$0")/places.bash"
BINARY=$1
read_places "$BINARY"
start_desktop 2560x1600

shoot_at_scale 1 "$E2E_TMP/one.png"
shoot_at_scale 2 "$E2E_TMP/two.png"
cp "$E2E_TMP/two.png" "$E2E_SHOTS/shipyard-scale2.png"
same_layout "$E2E_TMP/one.png" "$E2E_TMP/two.png" 0 0 1020 700 "the ship's parts and выход"

# The black of the mast's outline across a row, from two pixels left of it to two right: one pixel
# each side at scale 1, two at scale 2.
at mast
mast=("$L" "$CY" "$PW")
outline() { # file scale
  local s=$2
  convert "$1" -crop "$(((mast[2] + 4) * s))x1+$(((mast[0] - 2) * s))+$((mast[1] * s))" +repage -depth 8 txt:- |
    grep -c '(0,0,0)' || true
}
[ "$(outline "$E2E_TMP/one.png" 1)" = 2 ] || fail "the mast's outline is not one pixel wide at scale 1"
[ "$(outline "$E2E_TMP/two.png" 2)" = 4 ] || fail "the mast's outline is not two pixels wide at scale 2"
note "the mast's outline: 1 pixel each side at scale 1, 2 at scale 2"

for name in hull sail emblem flag anchor; do
  at "$name"
  sharp "$E2E_TMP/one.png" "$E2E_TMP/two.png" "$L" "$T" "$PW" "$PH" "the $name"
done
echo "shipyard hidpi e2e: passed"
