#!/usr/bin/env bash
# journey meeting faults of its platform: no fonts, none of its faces, SIGTERM, the X server going away.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/faults.bash"
check_faults journey "$1"
echo "journey faults: passed"
