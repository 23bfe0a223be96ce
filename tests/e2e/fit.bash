# For the <program>_fit.sh tests (sourced after lib.bash): a program whose windows ui has scaled by S
# device pixels an unscaled pixel, driven at unscaled coordinates.

# A length in unscaled pixels, in device pixels, rounded.
scaled() { awk -v v="$1" -v s="$S" 'BEGIN { printf "%d", v * s + 0.5 }'; }

# A count of pixels in an area in unscaled pixels, in device pixels.
scaled_area() { awk -v v="$1" -v s="$S" 'BEGIN { printf "%d", v * s * s + 0.5 }'; }

# The middle of a span in unscaled pixels (start, length) in device pixels.
middle() { awk -v a="$1" -v n="$2" -v s="$S" 'BEGIN { printf "%d", (a + n / 2) * s + 0.5 }'; }

# Clicks the centre of a control given by its rectangle in unscaled pixels: left top width height.
click_scaled() { click_at "$(middle "$1" "$3")" "$(middle "$2" "$4")"; }

# Clicks the button that ends the program, given by its rectangle in unscaled pixels, and waits for the program
# to end with status 0.
exit_by() { # what caption left top width height
  click_scaled "$3" "$4" "$5" "$6"
  wait_exit
  [ "$APP_STATUS" = 0 ] || fail "$1: $2 ended the program with status $APP_STATUS"
  note "$1: $2: status 0"
}

# How many pixels of the colour lie in a rectangle in unscaled pixels of the current window.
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

# Drags a control of the current window from the middle of its rectangle (unscaled pixels) through
# unscaled points and lets go; then, outside the rectangle it stood in and the one it lies in now (the
# pointer's last point less 50 each way, as both drag games place it), the window must show what it
# showed before the drag, pixel for pixel: a control moved at a factor that is not whole leaves no
# trail behind on the ground or on what it passed over.
drag_leaves_no_trail() { # what left top width height x y [x y]...
  local what=$1 left=$2 top=$3 width=$4 height=$5 masks differ
  shift 5
  shot "$E2E_TMP/before-drag.png"
  local path=() i
  for ((i = 1; i <= $#; i++)); do path+=("$(scaled "${!i}")"); done
  press_and_move "$(middle "$left" "$width")" "$(middle "$top" "$height")" "${path[@]}"
  release
  local last_x=${*: -2:1} last_y=${*: -1}
  await "$E2E_WAIT" _shot_is_steady "$E2E_TMP/after-drag.png" || fail "$what: the window did not settle after the drag"
  masks="$(_mask "$left" "$top" "$width" "$height") $(_mask $((last_x - 50)) $((last_y - 50)) "$width" "$height")"
  convert "$E2E_TMP/before-drag.png" -fill black -draw "$masks" "$E2E_TMP/before-masked.png"
  convert "$E2E_TMP/after-drag.png" -fill black -draw "$masks" "$E2E_TMP/after-masked.png"
  differ=$(compare -metric AE "$E2E_TMP/before-masked.png" "$E2E_TMP/after-masked.png" "$E2E_TMP/trail.png" 2>&1 || true)
  if [ "$differ" != 0 ]; then
    cp "$E2E_TMP/after-drag.png" "$E2E_SHOTS/trail-$S.png"
    fail "$what: the drag left $differ pixels changed outside where the control stood and lies (trail-$S.png)"
  fi
  note "$what: no pixel changed outside where the control stood and lies"
}

# For each screen given as its height and the factor a program grows to on it ("1080 1.51"), 1920
# wide: starts the desktop and BINARY with --large, runs the function named first, stops the desktop.
on_grown_screens() { # function "height factor"...
  local body=$1 screen
  shift
  for screen; do
    read -r SH S <<<"$screen"
    SW=1920
    start_desktop "${SW}x$SH"
    start_app "$BINARY" --large
    wait_window
    "$body"
    stop_desktop
  done
}

# A screenshot to the file that is the same as the one taken just before it.
_shot_is_steady() {
  local next=${1%.png}-next.png
  shot "$next"
  if [ -f "$1" ] && [ "$(compare -metric AE "$1" "$next" null: 2>&1 || true)" = 0 ]; then return 0; fi
  mv "$next" "$1"
  return 1
}

# A rectangle (unscaled pixels) of the current window as an ImageMagick rectangle on the screen, a pixel wider
# each way for the rounding of its edges.
_mask() { # left top width height
  echo "rectangle $((OX + $(scaled "$1") - 1)),$((OY + $(scaled "$2") - 1)) $((OX + $(scaled $(($1 + $3))) + 1)),$((OY + $(scaled $(($2 + $4))) + 1))"
}
