#!/usr/bin/env bash
# devices on a high-density screen: the window at the desktop's scale 1 and 2, twice as large with
# everything where it was, and the edges of every vector picture and of the Exit button's glyph as
# sharp at scale 2 as at scale 1. The keyboard is a photograph kept also at twice its pixels: at
# scale 2 its edges are clearly sharper than those of its scale-1 pixels enlarged.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/hidpi.bash"
source "$(dirname "$0")/clicktoremove.bash"
BINARY=$1
start_desktop 2560x1600

shoot_at_scale 1 "$E2E_TMP/one.png"
w1=$W h1=$H
shoot_at_scale 2 "$E2E_TMP/two.png"
cp "$E2E_TMP/two.png" "$E2E_SHOTS/devices-scale2.png"
doubled "$w1" "$h1" "$W" "$H" "the window"
same_layout "$E2E_TMP/one.png" "$E2E_TMP/two.png" 0 0 "$w1" "$h1" "the window"
read_table devices
keyboard=
for p in "${PICTURES[@]}"; do
  read -r name l t w h _ <<<"$p"
  if [ "$name" = keyboard ]; then keyboard="$l $t $w $h" && continue; fi
  sharp "$E2E_TMP/one.png" "$E2E_TMP/two.png" "$l" "$t" "$w" "$h" "$name"
done
read -r l t _ h <<<"$EXIT_RECT"
sharp "$E2E_TMP/one.png" "$E2E_TMP/two.png" "$l" "$t" 30 "$h" "Выход's glyph" # its left 30 pixels
[ -n "$keyboard" ] || fail "no keyboard in the table"
read -r l t w h <<<"$keyboard"
convert "$E2E_TMP/one.png" -crop "${w}x$h+$l+$t" +repage -resize 200% "$E2E_TMP/enlarged.png"
read -r enlarged _ <<<"$(edge_width "$E2E_TMP/enlarged.png" 0 0 $((w * 2)) $((h * 2)))"
read -r two _ <<<"$(edge_width "$E2E_TMP/two.png" $((l * 2)) $((t * 2)) $((w * 2)) $((h * 2)))"
[ "$enlarged" != none ] && [ "$two" != none ] || fail "keyboard: no edges found"
awk -v a="$enlarged" -v b="$two" 'BEGIN { exit !(b <= a - 0.5) }' ||
  fail "keyboard: edges $two pixels wide at scale 2, $enlarged when its scale-1 pixels are enlarged"
note "keyboard: edges $two pixels wide at scale 2, $enlarged when its scale-1 pixels are enlarged"
echo "devices hidpi e2e: passed"
