# The click-to-remove screen on a real X server, shared by the devices and journey tests (sourced
# after lib.bash). The places and roles of its pictures come from the program's own table.

# Reads the program's table (printed by click_to_remove_table, built from it): sets CLIENT_W and
# CLIENT_H (the client area), PLACE ("left,top" of the frame on the screen), GROUND ("r,g,b"), TITLE
# and INSTRUCTION (their texts), EXIT_RECT ("left top width height"), PICTURES ("name left top width
# height odd|fitting what-it-shows" each, in client coordinates at factor 1) and SHOWS (what each
# picture shows, by its name).
read_table() { # program
  local out kind rest name shows
  out=$("${CLICK_TO_REMOVE_TABLE:?the table printer of tests/sorting}" "$1") ||
    fail "$1: its table could not be read"
  PICTURES=()
  declare -gA SHOWS=()
  while read -r kind rest; do
    case $kind in
      window) read -r CLIENT_W CLIENT_H PLACE_L PLACE_T GROUND <<<"$rest" && PLACE="$PLACE_L,$PLACE_T" ;;
      title) TITLE=$rest ;;
      instruction) INSTRUCTION=$rest ;;
      exit) EXIT_RECT=$rest ;;
      picture)
        PICTURES+=("$rest")
        read -r name _ _ _ _ _ shows <<<"$rest"
        SHOWS[$name]=$shows
        ;;
    esac
  done <<<"$out"
  [ -n "${GROUND:-}" ] && [ -n "${EXIT_RECT:-}" ] && [ "${#PICTURES[@]}" -gt 0 ] ||
    fail "$1: its table is incomplete"
}

# Clicks every picture of the table read last, once at its centre, then Выход.
click_every_picture_then_exit() {
  local p l t w h
  for p in "${PICTURES[@]}"; do
    read -r _ l t w h _ <<<"$p"
    click_rect "$l" "$t" "$w" "$h"
  done
  # shellcheck disable=SC2086 # the rectangle's four numbers, one word each
  click_rect $EXIT_RECT # Выход
}

# How many pixels of a rectangle of the client area (left top width height) show something other
# than the window's ground colour "r,g,b".
drawn_pixels() { # file ground left top width height
  local ground="rgb($2)" grounds
  grounds=$(convert "$1" -crop "$5x$6+$((OX + $3))+$((OY + $4))" +repage -fill black +opaque "$ground" \
    -fill white -opaque "$ground" -colorspace gray -format '%[fx:round(mean*w*h)]' info:)
  echo $(($5 * $6 - grounds))
}

# Whether the centre of every odd picture of the table read last shows the window's ground in the
# shot; WRONG says which does not.
odd_centres_show_ground() { # file
  local p name l t w h role
  for p in "${PICTURES[@]}"; do
    read -r name l t w h role _ <<<"$p"
    [ "$role" != odd ] || [ "$(pixel "$1" $((l + w / 2)) $((t + h / 2)))" = "$GROUND" ] ||
      { WRONG="$name's centre is not the window's colour" && return 1; }
  done
}

# In the shot, the odd pictures of the table read last gone (under 2 % of their pixels other than the
# ground) and the fitting ones still drawn (over 20 %).
check_removed() { # file program
  local p name l t w h role drawn total
  for p in "${PICTURES[@]}"; do
    read -r name l t w h role _ <<<"$p"
    drawn=$(drawn_pixels "$1" "$GROUND" "$l" "$t" "$w" "$h")
    total=$((w * h))
    if [ "$role" = odd ]; then
      [ $((drawn * 50 < total)) = 1 ] || fail "$2: $name is still drawn ($drawn of $total pixels)"
    else
      [ $((drawn * 5 > total)) = 1 ] || fail "$2: $name is gone ($drawn of $total pixels drawn)"
    fi
    note "$2: $name ($role): $drawn of $total pixels drawn"
  done
}

# Starts the program, checks its window, clicks every picture twice at its centre, checks which are
# gone, and ends it with Выход.
check_click_to_remove() { # program
  local program=$1
  read_table "$program"
  local ground=$GROUND cw=$CLIENT_W ch=$CLIENT_H place=$PLACE exit_rect=$EXIT_RECT
  local pictures=("${PICTURES[@]}") p name l t w h role drawn total round fl ft

  start_app "$BINARY"
  wait_window
  [ "$W" = "$cw" ] && [ "$H" = "$ch" ] || fail "$program: client area is ${W}x${H}, not ${cw}x${ch}"
  # The window manager's frame around the client area: left, right, top, bottom.
  local extents frame_x frame_y
  extents=$(xprop -id "$WIN" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  read -r fl _ ft _ <<<"$extents"
  frame_x=$((OX - fl)) frame_y=$((OY - ft))
  note "$program: client ${W}x${H} at $OX,$OY, frame at $frame_x,$frame_y (its place $place)"
  [ "$frame_x,$frame_y" = "$place" ] || fail "$program: the window is not at its place $place"

  shot "$E2E_TMP/before.png"
  import -window "$WIN" "$E2E_SHOTS/$program-before.png"
  [ "$(pixel "$E2E_TMP/before.png" 2 $((H - 3)))" = "$ground" ] || fail "$program: the window is not $ground"
  for p in "${pictures[@]}"; do
    read -r name l t w h role _ <<<"$p"
    drawn=$(drawn_pixels "$E2E_TMP/before.png" "$ground" "$l" "$t" "$w" "$h")
    [ $((drawn * 5 > w * h)) = 1 ] || fail "$program: $name is not drawn ($drawn of $((w * h)) pixels)"
  done

  # The second round clicks where the odd pictures were: on the window's ground, which does nothing.
  for round in 1 2; do
    for p in "${pictures[@]}"; do
      read -r name l t w h role _ <<<"$p"
      click_rect "$l" "$t" "$w" "$h"
    done
  done
  kill -0 "$APP_PID" 2>/dev/null || fail "$program ended while its pictures were clicked"
  [ "$(visible_count)" = 1 ] || fail "$program: $(visible_count) windows after the clicks"

  xdotool mousemove $((OX + W - 2)) $((OY + 2)) # the pointer off the pictures
  # Screenshots until the odd pictures' centres show the ground; then every picture is measured.
  await_shot "$E2E_TMP/after.png" odd_centres_show_ground || fail "$program: $WRONG after its click"
  import -window "$WIN" "$E2E_SHOTS/$program-after.png"
  check_removed "$E2E_TMP/after.png" "$program"

  # shellcheck disable=SC2086 # the rectangle's four numbers, one word each
  click_rect $exit_rect # Выход
  wait_exit
  [ "$APP_STATUS" = 0 ] || fail "$program: Выход ended the program with status $APP_STATUS"
  note "$program: Выход, status 0"
}

# The same screen with the keyboard alone (sourced after keys.bash too): a stray Space and Return at
# the start end nothing, Tab and Return end it by Exit; then the keys given take the odd pictures
# away, read on the screen (their centres show the ground, the fitting ones are still drawn), and Tab
# and Space end it by Exit.
check_keys_remove() { # program "keys"
  local program=$1 plan=$2
  read_table "$program"
  stray_keys_end_nothing "$BINARY"
  press Tab Return
  keys_ended_it "$program: Выход by Tab and Return"

  start_app "$BINARY"
  wait_window
  await_focus
  KEYS=0
  # shellcheck disable=SC2086 # a list of keys, one word each
  press $plan
  await_shot "$E2E_TMP/keys.png" odd_centres_show_ground || fail "$program: $WRONG after the keys $plan"
  import -window "$WIN" "$E2E_SHOTS/$program-keys.png"
  check_removed "$E2E_TMP/keys.png" "$program"
  note "$program: the odd pictures taken away with $KEYS keys: $plan"
  press Tab space
  keys_ended_it "$program: Выход by Tab and Space"
}
