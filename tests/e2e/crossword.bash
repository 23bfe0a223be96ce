# The crossword's window read on screenshots, for crossword.sh and crossword_*.sh (sourced after
# lib.bash): its colours, where its client area begins, where its controls lie, and the background of
# a square.

face=236,234,228    # buttonFace
blue=185,209,234    # paleBlue, crossword 1
maroon=128,0,0      # crossword 2
white=255,255,255   # boxGround, a cell's background
purple=128,0,128

# Where the program puts its window and controls, read from its own dump (tests/dump/dump_crossword,
# in the build beside the program's folder): AT[name] is "left top width height", a panel's control
# in the panel's pixels ("crosswordWindow", "crossword1", "crossword1Cell3", "crossword2Tile1",
# "crossword2Check" ...).
declare -A AT
read_controls() { # the program's binary
  local dump name at size
  dump="$(dirname "$1")/../tests/dump/dump_crossword"
  [ -x "$dump" ] || fail "no $dump to read the controls' places from"
  QT_QPA_PLATFORM=offscreen "$dump" "$E2E_TMP/dump" >"$E2E_TMP/dump.log" 2>&1 ||
    { cat "$E2E_TMP/dump.log" >&2; fail "$dump failed"; }
  while read -r _ name at size _; do
    AT[$name]="${at/,/ } ${size/x/ }"
  done < <(grep -E '^ *ui::(Window|Panel|LineEdit|Button) crossword' "$E2E_TMP/dump/windows.txt")
  [ -n "${AT[crosswordWindow]:-}" ] && [ -n "${AT[crossword2Cell23]:-}" ] ||
    fail "the dump in $E2E_TMP/dump names no crosswordWindow or no crossword2Cell23"
}

# Sets CX, CY to where a control of a crossword lies in the window (below the menu bar, at M) and
# CW, CH to its size; a crossword's own panel by its name, "crossword1".
locate() {
  local panel=${1%%[A-Z]*} px py
  [ -n "${AT[$1]:-}" ] && [ -n "${AT[$panel]:-}" ] || fail "no control $1 in the dump"
  read -r CX CY CW CH <<<"${AT[$1]}"
  if [ "$panel" != "$1" ]; then
    read -r px py _ <<<"${AT[$panel]}"
    CX=$((CX + px)) CY=$((CY + py))
  fi
  CY=$((CY + M))
}

# Sets M to where the client area begins below the menu bar: crossword 1's face begins a pixel below
# its panel's top (a bevel of 1). Fails while crossword 1 is not shown.
find_face() {
  local y top
  read -r _ top _ <<<"${AT[crossword1]}"
  M=-1
  for y in $(seq 0 60); do [ "$(pixel "$1" 100 "$y")" = "$blue" ] && { M=$((y - top - 1)); break; }; done
  [ "$M" -gt 0 ]
}

# A control clicked at its middle.
click_control() { locate "$1"; click_at $((CX + CW / 2)) $((CY + CH / 2)); }

# Whether a crossword's panel shows no pixel of a colour.
none_in_panel() { # file colour panel
  locate "$3"
  [ "$(count_colour "$1" "$2" "$CX" "$CY" "$CW" "$CH")" = 0 ]
}

# The colour of the background of the cell located last, on a screenshot: "white", "purple" or
# "other".
ground_colour() { # file
  local l=$((CX + 20)) t=$((CY + 4))
  if [ "$(count_colour "$1" "$white" "$l" "$t" 10 24)" -gt 150 ]; then echo white
  elif [ "$(count_colour "$1" "$purple" "$l" "$t" 10 24)" -gt 150 ]; then echo purple
  else echo other; fi
}

# Whether the cells are all of the colour; if not, `wrong` says the first that is not.
cells_are() { # file colour cell ...
  local file=$1 colour=$2 cell got; shift 2
  for cell in "$@"; do
    locate "$cell"
    got=$(ground_colour "$file")
    [ "$got" = "$colour" ] || { wrong="$cell is $got, not $colour ($file)"; return 1; }
  done
}

# The names of a crossword's cells, in their order.
cells_of() { # crossword1 or crossword2
  local n=1
  while [ -n "${AT[$1Cell$n]:-}" ]; do echo "$1Cell$n"; n=$((n + 1)); done
}
