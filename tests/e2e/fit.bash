# For the <program>_fit.sh tests (sourced after lib.bash): a program whose windows ui has scaled by S
# device pixels a layout pixel, driven at layout coordinates.

# A layout length in device pixels, rounded.
scaled() { awk -v v="$1" -v s="$S" 'BEGIN { printf "%d", v * s + 0.5 }'; }

# A count of pixels in a layout area, in device pixels.
scaled_area() { awk -v v="$1" -v s="$S" 'BEGIN { printf "%d", v * s * s + 0.5 }'; }

# The middle of a layout span (start, length) in device pixels.
middle() { awk -v a="$1" -v n="$2" -v s="$S" 'BEGIN { printf "%d", (a + n / 2) * s + 0.5 }'; }

# Clicks the centre of a control given by its layout rectangle: left top width height.
click_scaled() { click_at "$(middle "$1" "$3")" "$(middle "$2" "$4")"; }

# Clicks the button that ends the program, given by its layout rectangle, and waits for the program
# to end with status 0.
exit_by() { # what caption left top width height
  click_scaled "$3" "$4" "$5" "$6"
  wait_exit
  [ "$APP_STATUS" = 0 ] || fail "$1: $2 ended the program with status $APP_STATUS"
  note "$1: $2: status 0"
}

# How many pixels of the colour lie in a layout rectangle of the current window.
count_scaled() { # file colour left top width height
  count_colour "$1" "$2" "$(scaled "$3")" "$(scaled "$4")" "$(scaled "$5")" "$(scaled "$6")"
}

# Whether the current window, with the frame the window manager drew around it, lies inside the
# screen (SW x SH).
inside_screen() { # what
  local left right top bottom
  read -r left right top bottom <<<"$(xprop -id "$WIN" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
  [ $((OX - left >= 0 && OY - top >= 0 && OX + W + right <= SW && OY + H + bottom <= SH)) = 1 ] ||
    fail "$1: the window (client ${W}x$H at $OX,$OY, frame $left $right $top $bottom) leaves the ${SW}x$SH screen"
  note "$1: client ${W}x$H at $OX,$OY, inside the ${SW}x$SH screen with its frame"
}
