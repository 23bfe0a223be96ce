#!/usr/bin/env bash
# devices on a high-density screen: the window at the desktop's scale 1 and 2, twice as large with its
# layout the same, and the edges of every vector picture and of the Exit button's glyph as sharp at
# scale 2 as at scale 1. (The keyboard is a photograph: it has no sharper pixels to show.)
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
echo "devices hidpi e2e: passed"
