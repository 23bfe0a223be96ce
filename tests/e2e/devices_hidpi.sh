#!/usr/bin/env bash
# devices on a high-density screen: the window at the desktop's scale 1 and 2, twice as large with
# everything where it was, and the edges of every vector picture and of the Exit button's glyph as
# sharp at scale 2 as at scale 1. The keyboard is a photograph kept also at twice its pixels: at
# scale 2 its edges are clearly sharper than those of its scale-1 pixels enlarged.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/hidpi.bash"
BINARY=$1
start_desktop 2560x1600

shoot_at_scale 1 "$E2E_TMP/one.png"
w1=$W h1=$H
shoot_at_scale 2 "$E2E_TMP/two.png"
cp "$E2E_TMP/two.png" "$E2E_SHOTS/devices-scale2.png"
doubled "$w1" "$h1" "$W" "$H" "the window"
same_layout "$E2E_TMP/one.png" "$E2E_TMP/two.png" 0 0 "$w1" "$h1" "the window"
for p in "mouse 471 232 137 81" "monitor 263 104 233 225" "taxi 495 328 233 209" \
  "aeroplane 615 104 161 161" "locomotive 7 392 225 193" "system unit 39 112 193 201" \
  "Выход's glyph 727 528 30 41"; do
  read -r -a f <<<"$p"
  n=${#f[@]}
  sharp "$E2E_TMP/one.png" "$E2E_TMP/two.png" "${f[@]:n-4}" "${f[*]:0:n-4}"
done
convert "$E2E_TMP/one.png" -crop 209x81+255+376 +repage -resize 200% "$E2E_TMP/enlarged.png"
read -r enlarged _ <<<"$(edge_width "$E2E_TMP/enlarged.png" 0 0 418 162)"
read -r two _ <<<"$(edge_width "$E2E_TMP/two.png" 510 752 418 162)"
[ "$enlarged" != none ] && [ "$two" != none ] || fail "keyboard: no edges found"
awk -v a="$enlarged" -v b="$two" 'BEGIN { exit !(b <= a - 0.5) }' ||
  fail "keyboard: edges $two pixels wide at scale 2, $enlarged when its scale-1 pixels are enlarged"
note "keyboard: edges $two pixels wide at scale 2, $enlarged when its scale-1 pixels are enlarged"
echo "devices hidpi e2e: passed"
