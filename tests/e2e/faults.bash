# How a program meets faults of its platform, shared by the <program>_faults.sh tests (sourced after
# lib.bash): no fonts at all, none of the fonts it asks for, SIGTERM, and the X server going away.
#
# With no font at all (fontconfig pointed at an empty directory) the program must still start, draw
# its window (its pictures, tiles and buttons; no text can be drawn), and end when asked. With only
# the one font the package requires (fonts-dejavu-core: DejaVu Sans and Serif) and none of the faces
# it asks for, its texts must be drawn in that font; the program tests check that every character of
# every text is in the font that draws it (the soak's --fonts).

# Writes a fontconfig configuration whose only font directory is the one given; prints its path.
font_config() { # name directory
  local conf="$E2E_TMP/fonts-$1.conf"
  mkdir -p "$E2E_TMP/fontcache-$1"
  cat >"$conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><dir>$2</dir><cachedir>$E2E_TMP/fontcache-$1</cachedir></fontconfig>
CONF
  echo "$conf"
}

# How many pixels of the current window differ from the colour at its bottom-left corner.
drawn() {
  local file=$E2E_TMP/window.png ground
  import -window "$WIN" "$file"
  ground=$(convert "$file" -crop "1x1+2+$((H - 3))" -depth 8 -format '%[fx:int(255*r+.5)],%[fx:int(255*g+.5)],%[fx:int(255*b+.5)]' info:)
  convert "$file" +repage -alpha off -fill black +opaque "rgb($ground)" -fill white -opaque "rgb($ground)" \
    -colorspace gray -format '%[fx:int((1-mean)*w*h+0.5)]' info:
}

# Ends the program with SIGTERM and checks that it goes at once (within a second), by that signal.
term_ends_it() { # program
  local i
  kill -TERM "$APP_PID"
  for i in $(seq 20); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$APP_PID" 2>/dev/null && fail "$1 still runs a second after SIGTERM"
  wait "$APP_PID" && APP_STATUS=0 || APP_STATUS=$?
  [ "$APP_STATUS" = 143 ] || fail "$1 ended with status $APP_STATUS after SIGTERM, not by the signal (143)"
  note "$1: SIGTERM ends it at once (status 143)"
}

# Runs every fault in turn. Arguments: program binary
check_faults() {
  local program=$1 binary=$2 pixels bare dejavu texts
  start_desktop

  # No font at all: it starts and draws its window, and ends when asked.
  FONTCONFIG_FILE=$(font_config none "$E2E_TMP/no-fonts") start_app "$binary"
  mkdir -p "$E2E_TMP/no-fonts"
  wait_window
  bare=$(drawn)
  [ "$bare" -gt 500 ] || fail "$program draws nothing with no fonts ($bare pixels)"
  import -window "$WIN" "$E2E_SHOTS/$program-no-fonts.png"
  note "$program: with no font at all it starts and draws its window ($bare pixels off its ground; see $E2E_SHOTS/$program-no-fonts.png)"
  term_ends_it "$program"

  # None of the faces it asks for, only the font the package requires: it starts, draws, and its
  # texts come out.
  dejavu=$E2E_TMP/dejavu-core
  mkdir -p "$dejavu"
  dpkg -L fonts-dejavu-core | grep -E '\.ttf$' | xargs -r ln -s -t "$dejavu"
  [ -n "$(ls "$dejavu")" ] || fail "fonts-dejavu-core holds no fonts here"
  FONTCONFIG_FILE=$(font_config dejavu "$dejavu") start_app "$binary"
  wait_window
  pixels=$(drawn)
  [ "$pixels" -gt 500 ] || fail "$program draws nothing with DejaVu alone ($pixels pixels)"
  import -window "$WIN" "$E2E_SHOTS/$program-dejavu-only.png"
  # its texts are where the window differs from the one drawn with no font at all
  texts=$(compare -metric AE "$E2E_SHOTS/$program-no-fonts.png" "$E2E_SHOTS/$program-dejavu-only.png" null: 2>&1 || true)
  [ "${texts%%.*}" -gt 20 ] 2>/dev/null ||
    fail "$program draws no texts with DejaVu alone (the window differs from the one with no font in '$texts' pixels)"
  note "$program: with none of its faces, only fonts-dejavu-core ($(cd "$dejavu" && printf '%s ' *)), it draws its window and its texts ($texts pixels differ from the window with no font)"
  _bounded wmctrl -i -c "$WIN" # the window manager's close, as its title bar's button or alt+F4 asks for it
  wait_exit
  [ "$APP_STATUS" = 0 ] || fail "$program: closing its window ended it with status $APP_STATUS"

  # The X server goes away: the program ends by itself, with an error status, and does not hang.
  start_app "$binary"
  wait_window
  kill -KILL "$XVFB_PID"
  wait_exit
  [ "$APP_STATUS" != 0 ] || fail "$program ended with status 0 when the X server went away"
  note "$program: the X server gone, it ends with status $APP_STATUS"
}
