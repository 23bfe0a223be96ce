# Where a program's controls stand, as the program itself gives them: its dump (tests/dump) taken on
# an offscreen screen that holds its windows at factor 1, so that the tests restate no coordinate.
#   read_places BINARY   once, before the others
#   at NAME              the control NAME's place in its window's client area: left L, top T, width
#                        PW and height PH, and its centre CX, CY
read_places() {
  local dump dir name l t w h
  dump="$(dirname "$1")/../tests/dump/dump_$(basename "$1")"
  [ -x "$dump" ] || fail "no $dump to read the controls' places from"
  dir="$E2E_TMP/places"
  mkdir -p "$dir"
  QT_QPA_PLATFORM="offscreen:configfile=$(dirname "${BASH_SOURCE[0]}")/../support/screen-1280x1024.json" \
    QT_ACCESSIBILITY=0 XDG_RUNTIME_DIR="$E2E_TMP" timeout 60 "$dump" "$dir" >"$dir/log" 2>&1 ||
    { cat "$dir/log" >&2; fail "$dump failed"; }
  declare -gA PLACES=()
  while read -r name l t w h; do
    PLACES[$name]="$l $t $w $h"
  done < <(awk '{ split($3, at, ","); split($4, size, "x"); print $2, at[1], at[2], size[1], size[2] }' \
    "$dir/windows.txt")
  [ "${#PLACES[@]}" -gt 0 ] || fail "$dump listed no controls"
}

at() {
  [ -n "${PLACES[$1]:-}" ] || fail "no control $1 in the dump"
  read -r L T PW PH <<<"${PLACES[$1]}"
  CX=$((L + (PW - 1) / 2)) CY=$((T + (PH - 1) / 2))
}

# in_place_checks "NAME COLOUR LEFT TOP LEAST"...: sets CHECKS to the checks of colours_in_place
# (pixels.bash) that each control, moved to LEFT,TOP, shows at least LEAST pixels of COLOUR over its
# whole size there.
in_place_checks() {
  local check name colour left top least
  CHECKS=()
  for check in "$@"; do
    read -r name colour left top least <<<"$check"
    at "$name"
    CHECKS+=("$name $colour $left $top $PW $PH $least")
  done
}
