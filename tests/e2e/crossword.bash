# The crossword's window read on screenshots, for crossword.sh and crossword_keys.sh (sourced after
# lib.bash): its colours, where its client area begins, and the background of a square.

face=236,234,228    # clBtnFace
blue=185,209,234    # clGradientActiveCaption, crossword 1
maroon=128,0,0      # crossword 2
white=255,255,255   # clWindow, a cell's background
purple=128,0,128

# Sets M to where the client area begins below the menu bar: crossword 1's face begins 9 pixels lower
# (top 8, bevel 1). Fails while crossword 1 is not shown.
find_face() {
  local y
  M=-1
  for y in $(seq 0 60); do [ "$(pixel "$1" 100 "$y")" = "$blue" ] && { M=$((y - 9)); break; }; done
  [ "$M" -gt 0 ]
}

# The colour of a cell's background on a screenshot: "white", "purple" or "other"; the cell by its
# left and top in its panel (both panels lie at 56,8).
cell_colour() {
  local l=$((56 + $2 + 20)) t=$((M + 8 + $3 + 4))
  if [ "$(count_colour "$1" "$white" "$l" "$t" 10 24)" -gt 150 ]; then echo white
  elif [ "$(count_colour "$1" "$purple" "$l" "$t" 10 24)" -gt 150 ]; then echo purple
  else echo other; fi
}

# Whether the cells are all of the colour; if not, `wrong` says the first that is not.
cells_are() { # file colour left,top ...
  local file=$1 colour=$2 at got; shift 2
  for at in "$@"; do
    got=$(cell_colour "$file" "${at%,*}" "${at#*,}")
    [ "$got" = "$colour" ] || { wrong="the cell at $at is $got, not $colour ($file)"; return 1; }
  done
}
