# The click-to-remove screen on a real X server, shared by devices.sh and journey.sh (sourced after
# lib.bash). A picture is "name left top width height odd|fitting".

# The pictures of the two programs where their windows show them (client coordinates at factor 1).
devices_pictures=(
  "keyboard 255 376 209 81 fitting"
  "mouse 471 232 137 81 fitting"
  "monitor 263 104 233 225 fitting"
  "taxi 495 328 233 209 odd"
  "plane 615 104 161 161 odd"
  "locomotive 7 392 225 193 odd"
  "systemUnit 39 112 193 201 fitting"
)
journey_pictures=(
  "telephone 16 128 169 145 odd"
  "globe 416 64 177 209 fitting"
  "bookAndCompass 624 88 153 97 odd"
  "lifeRing 240 392 185 137 fitting"
  "beachThings 456 352 193 201 fitting"
  "treasureMap 208 176 177 177 fitting"
  "alarmClock 648 240 113 105 odd"
  "books 16 328 185 185 odd"
)

# How many pixels of a rectangle of the client area (left top width height) show something other
# than the window's ground colour "r,g,b".
drawn_pixels() { # file ground left top width height
  local ground="rgb($2)" grounds
  grounds=$(convert "$1" -crop "$5x$6+$((OX + $3))+$((OY + $4))" +repage -fill black +opaque "$ground" \
    -fill white -opaque "$ground" -colorspace gray -format '%[fx:round(mean*w*h)]' info:)
  echo $(($5 * $6 - grounds))
}

# Starts the program, checks its window, clicks every picture twice at its centre, checks which are
# gone, and ends it with Выход. Arguments: program ground client_w client_h left top exit_rect pictures...
check_click_to_remove() {
  local program=$1 ground=$2 cw=$3 ch=$4 left=$5 top=$6 exit_rect=$7
  shift 7
  local pictures=("$@") p name l t w h role drawn total round fl ft

  start_app "$BINARY"
  wait_window
  [ "$W" = "$cw" ] && [ "$H" = "$ch" ] || fail "$program: client area is ${W}x${H}, not ${cw}x${ch}"
  # The window manager's frame around the client area: left, right, top, bottom.
  local extents frame_x frame_y
  extents=$(xprop -id "$WIN" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  read -r fl _ ft _ <<<"$extents"
  frame_x=$((OX - fl)) frame_y=$((OY - ft))
  note "$program: client ${W}x${H} at $OX,$OY, frame at $frame_x,$frame_y (its place $left,$top)"
  [ "$frame_x,$frame_y" = "$left,$top" ] || fail "$program: the window is not at its place $left,$top"

  shot "$E2E_TMP/before.png"
  import -window "$WIN" "$E2E_SHOTS/$program-before.png"
  [ "$(pixel "$E2E_TMP/before.png" 2 $((H - 3)))" = "$ground" ] || fail "$program: the window is not $ground"
  for p in "${pictures[@]}"; do
    read -r name l t w h role <<<"$p"
    drawn=$(drawn_pixels "$E2E_TMP/before.png" "$ground" "$l" "$t" "$w" "$h")
    [ $((drawn * 5 > w * h)) = 1 ] || fail "$program: $name is not drawn ($drawn of $((w * h)) pixels)"
  done

  # The second round clicks where the odd pictures were: on the window's ground, which does nothing.
  for round in 1 2; do
    for p in "${pictures[@]}"; do
      read -r name l t w h role <<<"$p"
      click_rect "$l" "$t" "$w" "$h"
    done
  done
  kill -0 "$APP_PID" 2>/dev/null || fail "$program ended while its pictures were clicked"
  [ "$(visible_count)" = 1 ] || fail "$program: $(visible_count) windows after the clicks"

  xdotool mousemove $((OX + W - 2)) $((OY + 2)) # the pointer off the pictures
  # The odd pictures gone: screenshots until their centres show the ground.
  odd_gone() {
    local p name l t w h role
    for p in "${pictures[@]}"; do
      read -r name l t w h role <<<"$p"
      [ "$role" != odd ] || [ "$(pixel "$1" $((l + w / 2)) $((t + h / 2)))" = "$ground" ] || return 1
    done
  }
  await_shot "$E2E_TMP/after.png" odd_gone || true
  import -window "$WIN" "$E2E_SHOTS/$program-after.png"
  for p in "${pictures[@]}"; do
    read -r name l t w h role <<<"$p"
    drawn=$(drawn_pixels "$E2E_TMP/after.png" "$ground" "$l" "$t" "$w" "$h")
    total=$((w * h))
    if [ "$role" = odd ]; then
      [ "$(pixel "$E2E_TMP/after.png" $((l + w / 2)) $((t + h / 2)))" = "$ground" ] ||
        fail "$program: $name's centre is not the window's colour after its click"
      [ $((drawn * 50 < total)) = 1 ] || fail "$program: $name is still drawn ($drawn of $total pixels)"
    else
      [ $((drawn * 5 > total)) = 1 ] || fail "$program: $name is gone ($drawn of $total pixels drawn)"
    fi
    note "$program: $name ($role): $drawn of $total pixels drawn after the clicks"
  done

  # shellcheck disable=SC2086 # the rectangle's four numbers, one word each
  click_rect $exit_rect # Выход
  wait_exit
  [ "$APP_STATUS" = 0 ] || fail "$program: Выход ended the program with status $APP_STATUS"
  note "$program: Выход, status 0"
}

# The same screen with the keyboard alone (sourced after keys.bash too): a stray Space and Return at
# the start end nothing, Tab and Return end it by Exit; then the keys given take the odd pictures
# away, read on the screen (their centres show the ground, the fitting ones are still drawn), and Tab
# and Space end it by Exit. Arguments: program ground "keys" pictures...
check_keys_remove() {
  local program=$1 ground=$2 plan=$3
  shift 3
  local pictures=("$@") p name l t w h role drawn
  stray_keys_end_nothing "$BINARY"
  press Tab Return
  keys_ended_it "$program: Выход by Tab and Return"

  start_app "$BINARY"
  wait_window
  await_focus
  KEYS=0
  # shellcheck disable=SC2086 # a list of keys, one word each
  press $plan
  gone() {
    local p name l t w h role
    for p in "${pictures[@]}"; do
      read -r name l t w h role <<<"$p"
      [ "$role" != odd ] || [ "$(pixel "$1" $((l + w / 2)) $((t + h / 2)))" = "$ground" ] || { wrong="$name is still there"; return 1; }
    done
  }
  await_shot "$E2E_TMP/keys.png" gone || fail "$program: $wrong after the keys $plan"
  import -window "$WIN" "$E2E_SHOTS/$program-keys.png"
  for p in "${pictures[@]}"; do
    read -r name l t w h role <<<"$p"
    drawn=$(drawn_pixels "$E2E_TMP/keys.png" "$ground" "$l" "$t" "$w" "$h")
    if [ "$role" = odd ]; then
      [ $((drawn * 50 < w * h)) = 1 ] || fail "$program: $name is still drawn ($drawn pixels)"
    else
      [ $((drawn * 5 > w * h)) = 1 ] || fail "$program: $name is gone ($drawn of $((w * h)) pixels drawn)"
    fi
  done
  note "$program: the odd pictures taken away with $KEYS keys: $plan"
  press Tab space
  keys_ended_it "$program: Выход by Tab and Space"
}
