#!/usr/bin/env bash
# The launcher under strace while a child starts each of the six programs: no network, nothing
# written, and nothing started but exactly the six programs, each once, from beside the launcher.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/privacy.bash"
source "$(dirname "$0")/launcher.bash"
launcher=$1
folder=$(dirname "$(readlink -f "$launcher")")
STARTED_ALLOWED=
for program in "${LAUNCHED[@]}"; do STARTED_ALLOWED+=" $folder/informatika-$program"; done
start_desktop
start_traced "$launcher"
wait_window
main=$WIN
for i in "${!LAUNCHED[@]}"; do
  use_window "$main"
  click_at "$(tile_x "$i")" "$(tile_y "$i")"
  await_started "$launcher" "${LAUNCHED[i]}"
  end_started
done
use_window "$main"
click_at $((600 + 48)) $((526 + 18)) # Выход
wait_traced
[ "$APP_STATUS" = 0 ] || fail "Выход ended the launcher with status $APP_STATUS"
check_privacy informatika
started=$(cat "$E2E_TMP"/trace/t.* | grep -o '^execve("[^"]*"' | sed 's/^execve("//; s/"$//' | grep -vxF "$launcher" | sort | tr '\n' ' ')
expected=$(for program in "${LAUNCHED[@]}"; do echo "$folder/informatika-$program"; done | sort | tr '\n' ' ')
[ "$started" = "$expected" ] || fail "the launcher started: $started; not exactly the six programs: $expected"
note "informatika privacy: it started exactly the six programs, each once"
echo "informatika privacy: passed"
