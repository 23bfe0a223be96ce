#!/usr/bin/env bash
# devices under a desktop scale that is none (-1, 0, nan, 1e-9, 1e9, a word; a screen's at 100 or
# 1e9; the fonts' at 100000 dpi): it says so in one line and shows its window at its own size, drawn.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/hidpi.bash"
source "$(dirname "$0")/clicktoremove.bash"
BINARY=$1
start_desktop
read_table devices
unusable_scales_ignored "$CLIENT_W" "$CLIENT_H"
echo "devices scale e2e: passed"
