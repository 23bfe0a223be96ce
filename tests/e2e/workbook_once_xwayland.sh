#!/usr/bin/env bash
# One copy of workbook on a Wayland desktop with XWayland (Weston): a second start brings the running
# window to the front and ends.
source "$(dirname "$0")/wayland.bash"
source "$(dirname "$0")/once.bash"
start_weston xwayland
check_one_copy "$1" ru.informatika.Workbook
echo "workbook on XWayland, one copy: passed"
