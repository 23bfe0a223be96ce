#!/usr/bin/env bash
# wordmaker meeting faults of its platform: no fonts, none of its faces, SIGTERM, the X server going away.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/faults.bash"
check_faults wordmaker "$1"
echo "wordmaker faults: passed"
