# Reading screenshots, for lib.bash and wayland.bash: at client coordinates of the current window
# (OX, OY), or of the desktop while they are unset.

# The colour "r,g,b" of one pixel of a screenshot.
pixel() {
  convert "$1" -crop "1x1+$((${OX:-0} + $2))+$((${OY:-0} + $3))" -depth 8 \
    -format '%[fx:int(255*r+.5)],%[fx:int(255*g+.5)],%[fx:int(255*b+.5)]' info:
}

# How many pixels of the colour "r,g,b" lie in a rectangle (left top width height).
count_colour() {
  local file=$1 r g b
  IFS=, read -r r g b <<<"$2"
  convert "$file" -crop "$5x$6+$((${OX:-0} + $3))+$((${OY:-0} + $4))" +repage -alpha off \
    -fx "abs(r*255-$r)<0.5 && abs(g*255-$g)<0.5 && abs(b*255-$b)<0.5" -format '%[fx:int(mean*w*h+0.5)]' info:
}

# Whether each rectangle holds at least so many pixels of its colour; if not, `wrong` says the first
# that does not. A check is "what r,g,b left top width height least".
colours_in_place() { # file check...
  local file=$1 check what colour left top width height least n
  shift
  for check in "$@"; do
    read -r what colour left top width height least <<<"$check"
    n=$(count_colour "$file" "$colour" "$left" "$top" "$width" "$height")
    [ "$n" -ge "$least" ] || { wrong="the $what is not in its place ($n pixels of $colour)"; return 1; }
  done
}
