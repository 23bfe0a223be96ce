#!/usr/bin/env bash
# devices on a real X server: the three vehicles go on a click, the four computer parts stay, and
# Выход ends the program.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/clicktoremove.bash"
BINARY=$1
start_desktop
check_click_to_remove devices "0,255,0" 823 607 195 103 "727 528 81 41" \
  "Image1 255 376 209 81 fitting" \
  "Image2 471 232 137 81 fitting" \
  "Image3 263 104 233 225 fitting" \
  "Image4 495 328 233 209 odd" \
  "Image5 615 104 161 161 odd" \
  "Image6 7 392 225 193 odd" \
  "Image7 39 112 193 201 fitting"
echo "devices e2e: passed"
