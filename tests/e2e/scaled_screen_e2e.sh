#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A laptop scaled to 200 %: 1920 x 1080 pixels are a screen of 960 x 540, too
# small for the game's own 800 x 600. The game starts filled, its toolbar on
# the screen: "Öffnen" opens a pattern and "Ende" ends the game, and the
# forced view is not kept as the player's choice. F11 still switches to the
# own size, larger than the screen, and back.
SCREEN=1920x1080
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"
export HOME="$WORK/home" XDG_DATA_HOME="$WORK/home/.local/share" XDG_CACHE_HOME="$WORK/home/.cache"
mkdir -p "$HOME"
export QT_SCALE_FACTOR=2
start_x

VIEW_FILE="$XDG_CONFIG_HOME/kolvex/Ansicht.ini"
# Filled, the picture is 1080 / 600 times its window coordinates, right of a
# band of 240 screen pixels.
FACTOR_NUM=18 # in tenths
FILLED_X=240
filled_x() { echo $((FILLED_X + $1 * FACTOR_NUM / 10)); }
filled_y() { echo $(($1 * FACTOR_NUM / 10)); }
is_filled() {
  game_window_anywhere | grep -q " $FILLED_X,0 1440x1080$" &&
    pixel_is $((FILLED_X - 1)) 540 "64,0,64" && pixel_is_not "$FILLED_X" 540 "64,0,64"
}
# At its own size the window has 800 x 600 of the screen's logical pixels,
# twice as many of its own.
at_own_size() { game_window_anywhere | grep -q " 1600x1200$"; }
game_id() { game_window_anywhere | cut -d' ' -f1; }
# Button $1's middle at its place in the filled view, as screen pixels "x y".
filled_button() {
  local x y
  read -r x y <<<"$(button_point "$1")"
  echo "$(filled_x "$x") $(filled_y "$y")"
}
# An icon is drawn at button $1's middle: not the band's colour, and not the
# toolbar's background either (taken at its left end, where no button is).
icon_drawn() {
  local x y
  read -r x y <<<"$(filled_button "$1")"
  pixel_is_not "$x" "$y" "64,0,64" && pixel_is_not "$x" "$y" "$(screen_pixel "$(filled_x 5)" "$y")"
}

fresh_folder no
mkdir -p "$WORK/game/Reihen"
write_four_field_pattern "$WORK/game/Reihen/Vier.zrn"
start_game
wait_for "the game to start filled on the scaled screen" is_filled
wait_for "the toolbar's Öffnen drawn on the screen" icon_drawn sh_Open
wait_for "the toolbar's Ende drawn on the screen" icon_drawn sh_Ende
shot started
check_true "the forced view is not kept as a choice" test ! -e "$VIEW_FILE"

# "Öffnen" and "Ende" are in reach of the mouse: a pattern opened, its round
# begun, and "Ende".
read -r x y <<<"$(filled_button sh_Open)"
xdotool mousemove "$x" "$y" click 1
dialog=$(wait_window '^Öffnen$') || { echo "FAIL - a click on Öffnen opened no dialog"; exit 1; }
focus_window "$dialog"
xdotool type --delay 30 "Vier.zrn"
xdotool key Return
# The round has begun once its progress bar's gray track shows.
read -r track_left track_top track_width track_height <<<"$(place progress)"
wait_for "the round to begin" pixel_is "$(filled_x $((track_left + track_width - 20)))" \
  "$(filled_y $((track_top + track_height / 2)))" "128,128,128"
shot round
read -r x y <<<"$(filled_button sh_Ende)"
xdotool mousemove "$x" "$y" click 1
check_true "a click on Ende ends the game" wait_exit
check "Ende wrote the settings" "254" "$(stat -c %s "$WORK/game/Kolvex.ini" 2>/dev/null || echo missing)"
check_true "still no kept view" test ! -e "$VIEW_FILE"

# F11 still switches: to the own size, larger than the screen, and back.
start_game
wait_for "the next start to be filled again" is_filled
wait_for "the toolbar's Ende drawn again" icon_drawn sh_Ende
focus_window "$(game_id)"
xdotool key F11
wait_for "F11 to give the window its own size" at_own_size
shot own-size
focus_window "$(game_id)"
xdotool key F11
wait_for "F11 to fill the screen again" is_filled
kill "$GAME_PID"
wait_exit
finish
