#!/usr/bin/env bash
# workbook on Wayland alone (no XWayland): it starts, shows its window, and SIGTERM ends it (status 143)
# with nothing printed.
source "$(dirname "$0")/wayland.bash"
check_wayland_alone "$1" 50000
