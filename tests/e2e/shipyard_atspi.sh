#!/usr/bin/env bash
# shipyard through a screen reader's interface (AT-SPI) on a real X server, played by its actions alone:
# the nine ship parts by what they are (the portholes numbered), each picked up, carried by its move
# actions and put down, so that they make a ship (read from their places); put back; выход pressed.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/atspi.bash"
source "$(dirname "$0")/places.bash"
read_places "$1"
at exitButton
export SHIPYARD_EXIT_AT="$L $T"
screen_reader_test "$1" shipyard
