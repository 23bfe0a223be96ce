#!/usr/bin/env bash
# journey on a real X server: the four stay-at-home things go on a click, the four journey things
# stay, and Выход ends the program.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/clicktoremove.bash"
BINARY=$1
start_desktop
check_click_to_remove journey "255,255,225" 828 603 189 98 "672 544 97 41" \
  "Image1 16 128 169 145 odd" \
  "Image2 416 64 177 209 fitting" \
  "Image3 624 88 153 97 odd" \
  "Image4 240 392 185 137 fitting" \
  "Image5 456 352 193 201 fitting" \
  "Image6 208 176 177 177 fitting" \
  "Image7 648 240 113 105 odd" \
  "Image8 16 328 185 185 odd"
echo "journey e2e: passed"
