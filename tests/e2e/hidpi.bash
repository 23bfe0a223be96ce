# High-density screens, for the <program>_hidpi.sh tests (sourced after lib.bash and start_desktop on a
# screen large enough for the window at twice its size): the program shot at the desktop's scale 1
# and 2 (QT_SCALE_FACTOR), and the two shots compared: every control the same at twice the size, and the
# edges of every picture as sharp, in device pixels, as at scale 1 (a picture drawn at scale 1 and
# enlarged would have edges about three pixels wide).

# Starts the program at the scale, runs the command given (with S set to the scale) to bring it to
# what is to be shot (and to wait until it shows), shoots the current window (W x H) to the file and ends the program.
shoot_at_scale() { # scale file [command...]
  local file=$2
  S=$1
  shift 2
  QT_SCALE_FACTOR=$S start_app "$BINARY"
  wait_window
  if [ $# -gt 0 ]; then "$@"; fi
  import -window "$WIN" "$file"
  _stop "$APP_PID"
}

# Whether the region (left top width height, in unscaled pixels) shows the same at scale 2 as at
# scale 1: the scale-2 shot halved differs from the scale-1 shot in under 1 % of its pixels by more
# than a quarter of the colour range (text drawn at another size differs a little; a control two
# pixels out of place differs in several per cent).
same_layout() { # file1 file2 left top width height what
  local differing total
  convert "$1" -crop "$5x$6+$3+$4" +repage -alpha off "$E2E_TMP/layout1.png"
  convert "$2" -crop "$(($5 * 2))x$(($6 * 2))+$(($3 * 2))+$(($4 * 2))" +repage -alpha off \
    -filter Box -resize 50% "$E2E_TMP/layout2.png"
  differing=$(compare -metric AE -fuzz 25% "$E2E_TMP/layout1.png" "$E2E_TMP/layout2.png" null: 2>&1 || true)
  total=$(($5 * $6))
  [ $((differing * 100 < total)) = 1 ] || fail "$7: $differing of $total pixels differ at scale 2"
  note "$7: the same at scale 2 ($differing of $total pixels differ)"
}

# The mean width, in pixels, of the edges that a few rows across a region cross: the pixels between
# the two sides of every step of at least 96 in the red, green or blue level (an edge drawn sharp
# has none or one).
edge_width() { # file left top width height
  # The region's pixels, one "x y red green blue" a line; then, per row taken, one line a channel.
  convert "$1" -crop "$4x$5+$2+$3" +repage -depth 8 txt:- | tail -n +2 |
    sed -E 's/^([0-9]+),([0-9]+): *\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3 \4 \5/' |
    awk -v h="$5" '
      BEGIN { for (i = 1; i <= 12; i++) take[int(h * i / 13)] = 1 }
      ($2 in take) { for (c = 0; c < 3; c++) row[$2, c] = row[$2, c] " " $(3 + c) }
      END { for (y in take) for (c = 0; c < 3; c++) print row[y, c] }' |
    awk '{
      n = split($0, level, " "); dir = 0; start = 1
      for (i = 2; i <= n + 1; i++) {
        d = i <= n ? level[i] - level[i - 1] : 0
        s = d > 8 ? 1 : (d < -8 ? -1 : 0)
        if (s == dir && s != 0) continue
        if (dir != 0) {
          step = level[i - 1] - level[start]
          if (step >= 96 || step <= -96) { width += i - 2 - start; edges++ }
        }
        dir = s; start = i - 1
      }
    }
    END { if (edges) printf "%.2f %d\n", width / edges, edges; else print "none 0" }'
}

# Whether the picture in the region (unscaled pixels) has edges as sharp at scale 2 as at scale 1.
sharp() { # file1 file2 left top width height what
  local one two
  read -r one _ <<<"$(edge_width "$1" "$3" "$4" "$5" "$6")"
  read -r two _ <<<"$(edge_width "$2" $(($3 * 2)) $(($4 * 2)) $(($5 * 2)) $(($6 * 2)))"
  [ "$one" != none ] && [ "$two" != none ] || fail "$7: no edges found ($one at scale 1, $two at scale 2)"
  awk -v a="$one" -v b="$two" 'BEGIN { exit !(b <= a + 0.5) }' ||
    fail "$7: edges $two pixels wide at scale 2, $one at scale 1"
  note "$7: edges $one pixels wide at scale 1, $two at scale 2"
}

# Whether the window is twice as large at scale 2.
doubled() { # w1 h1 w2 h2 what
  [ "$3" = $(($1 * 2)) ] && [ "$4" = $(($2 * 2)) ] || fail "$5: ${1}x$2 at scale 1, ${3}x$4 at scale 2"
  note "$5: ${1}x$2 at scale 1, ${3}x$4 at scale 2"
}

# Starts the program at each desktop scale that is no scale to draw at (QT_SCALE_FACTOR, a screen's
# of QT_SCREEN_SCALE_FACTORS, the fonts' QT_FONT_DPI): each time it says so in one line of its error
# output, and shows and draws its window at its own size (width x height) on the screen (1280 x 1024).
unusable_scales_ignored() { # width height
  local setting name value said
  for setting in QT_SCALE_FACTOR=-1 QT_SCALE_FACTOR=0 QT_SCALE_FACTOR=nan QT_SCALE_FACTOR=1e-9 QT_SCALE_FACTOR=1e9 \
    QT_SCALE_FACTOR=large QT_SCREEN_SCALE_FACTORS=1e9 QT_SCREEN_SCALE_FACTORS=100 \
    "QT_SCREEN_SCALE_FACTORS=screen=100;1" QT_FONT_DPI=100000; do
    name=${setting%%=*} value=${setting#*=}
    export "$name=$value"
    start_app "$BINARY"
    unset "$name"
    wait_window
    [ "${W}x$H" = "$1x$2" ] || fail "$setting: the window is ${W}x$H, not $1x$2"
    [ "$OX" -ge 0 ] && [ "$OY" -ge 0 ] && [ $((OX + W)) -le 1280 ] && [ $((OY + H)) -le 1024 ] ||
      fail "$setting: the window at $OX,$OY is not on the screen"
    said=$(grep -cF "$setting is not " "$APP_LOG" || true)
    [ "$said" = 1 ] || { _show_log "$APP_LOG" "the program's output"; fail "$setting: said $said times that it is ignored"; }
    _stop "$APP_PID"
    note "$setting: ignored with one line, the window shown at ${W}x$H"
  done
}
