#!/usr/bin/env bash
# shipyard on a high-density screen: the maximized window at the desktop's scale 1 and 2, its content
# the same at twice the size, the shapes' one-pixel outlines two device pixels wide, and the edges of
# every ship picture as sharp at scale 2 as at scale 1.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/hidpi.bash"
BINARY=$1
start_desktop 2560x1600

shoot_at_scale 1 "$E2E_TMP/one.png"
shoot_at_scale 2 "$E2E_TMP/two.png"
cp "$E2E_TMP/two.png" "$E2E_SHOTS/shipyard-scale2.png"
same_layout "$E2E_TMP/one.png" "$E2E_TMP/two.png" 0 0 1020 700 "the ship's parts and выход"

# The black of the mast's outline across a row: one pixel each side at scale 1, two at scale 2.
outline() { # file scale
  local s=$2
  convert "$1" -crop "$((13 * s))x1+$((390 * s))+$((200 * s))" +repage -depth 8 txt:- |
    grep -c '(0,0,0)' || true
}
[ "$(outline "$E2E_TMP/one.png" 1)" = 2 ] || fail "the mast's outline is not one pixel wide at scale 1"
[ "$(outline "$E2E_TMP/two.png" 2)" = 4 ] || fail "the mast's outline is not two pixels wide at scale 2"
note "the mast's outline: 1 pixel each side at scale 1, 2 at scale 2"

for p in "hull 24 448 369 145" "sail 40 184 193 241" "emblem 40 24 97 129" "flag 240 32 113 41" \
  "anchor 160 40 41 73"; do
  read -r name l t w h <<<"$p"
  sharp "$E2E_TMP/one.png" "$E2E_TMP/two.png" "$l" "$t" "$w" "$h" "the $name"
done
echo "shipyard hidpi e2e: passed"
