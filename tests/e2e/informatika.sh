#!/usr/bin/env bash
# The launcher on a desktop: each tile, clicked, starts its program from beside the launcher (its
# window shows); the keyboard starts one (Return on the first tile, Right and Space on the next);
# with the switch on, the launcher grows and a program starts large (--large, and its window is
# larger), with the second in high contrast too (--contrast); Выход ends it.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/launcher.bash"
launcher=$1
start_desktop
start_app "$launcher"
wait_window
main=$WIN
cmdline() { tr '\0' ' ' <"/proc/$1/cmdline" | sed 's/ $//'; }
size_of() { xwininfo -id "$(xdotool search --onlyvisible --pid "$1" | head -n 1)" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }

# The keyboard: the first tile has the focus; Return starts it, Right and Space the next.
xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
xdotool key Return
await_started "$launcher" workbook
end_started
xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
xdotool key Right space
await_started "$launcher" crossword
end_started
note "the keyboard: Return started workbook, Right and Space crossword"

for i in "${!LAUNCHED[@]}"; do
  program=${LAUNCHED[i]}
  use_window "$main"
  click_at "$(tile_x "$i")" "$(tile_y "$i")"
  await_started "$launcher" "$program"
  [ "$(cmdline "$STARTED")" = "$(dirname "$(readlink -f "$launcher")")/informatika-$program" ] ||
    fail "$program was started as '$(cmdline "$STARTED")'"
  [ "$(readlink "/proc/$STARTED/exe")" = "$(readlink -f "$(dirname "$launcher")/informatika-$program")" ] ||
    fail "informatika-$program runs $(readlink "/proc/$STARTED/exe")"
  note "a click on tile $((i + 1)) started $program ($(readlink "/proc/$STARTED/exe")); its window is up"
  [ "$program" = devices ] && normal=$(size_of "$STARTED")
  end_started
done

# The switch: the launcher grows to the screen, and devices starts large, its window larger than
# without it.
use_window "$main"
click_at "$SWITCH_X" "$SWITCH_Y"
next_window
grown=$WIN
[ "$W" -gt $((WINDOW_W * 3 / 2)) ] || fail "with the switch on, the launcher is ${W}x${H}, not grown"
note "with the switch on, the launcher grew to ${W}x${H}"
at() { echo $(($1 * W / WINDOW_W)); } # a point of the launcher's window at factor 1, in its grown window
click_at "$(at "$(tile_x 4)")" "$(at "$(tile_y 4)")"
await_started "$launcher" devices
[ "$(cmdline "$STARTED")" = "$(dirname "$(readlink -f "$launcher")")/informatika-devices --large" ] ||
  fail "with the switch on, devices was started as '$(cmdline "$STARTED")'"
grown() { large=$(size_of "$STARTED") && [ "${large%x*}" -gt "${normal%x*}" ]; }
await "$E2E_WAIT" grown || fail "devices started large is $large, no larger than $normal"
note "with the switch on, devices started with --large: $large against $normal"
end_started

# And the second switch: high contrast too.
use_window "$grown"
click_at "$(at "$SWITCH_X")" "$(at $((SWITCH_Y + SWITCH_STEP)))"
click_at "$(at "$(tile_x 4)")" "$(at "$(tile_y 4)")"
await_started "$launcher" devices
[ "$(cmdline "$STARTED")" = "$(dirname "$(readlink -f "$launcher")")/informatika-devices --large --contrast" ] ||
  fail "with both switches on, devices was started as '$(cmdline "$STARTED")'"
note "with both switches on, devices started with --large --contrast"
end_started

# Выход
use_window "$grown"
click_at "$(at "$EXIT_X")" "$(at "$EXIT_Y")"
wait_exit
[ "$APP_STATUS" = 0 ] || fail "Выход ended the launcher with status $APP_STATUS"
echo "informatika: passed"
