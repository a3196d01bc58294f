#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The view that fills a full-HD whiteboard: F11 makes the game's window as high
# as the screen, centred between bands of the backdrop's colour, drawn at twice
# the resolution; a click on a field at
# its place there paints it; the choice is kept for the next start, which
# "--vollbild" overrides without changing it. The settings keep their size.
SCREEN=1920x1080
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"
start_x

VIEW_FILE="$XDG_CONFIG_HOME/kolvex/Ansicht.ini"
FACTOR_NUM=18 # the view factor on 1080 lines, 1080 / 600, in tenths
FILLED_X=240

fresh_folder no
mkdir -p "$WORK/game/Reihen"
write_four_field_pattern "$WORK/game/Reihen/Vier.zrn"

start_with() {
  (cd "$WORK" && SDL_AUDIODRIVER=dummy exec "$WORK/game/kolvex" "$@" >>"$WORK/game.log" 2>&1) &
  GAME_PID=$!
}
game_geometry() { game_window_anywhere; }
# Filled: the window is as high as the screen and begins where the band ends.
is_filled() {
  game_geometry | grep -q " $FILLED_X,0 1440x1080$" &&
    pixel_is $((FILLED_X - 1)) 540 "64,0,64" && pixel_is_not "$FILLED_X" 540 "64,0,64"
}
is_windowed() { game_geometry | grep -q " $WX,$WY ${WINDOW_WIDTH}x${WINDOW_HEIGHT}$"; }
game_id() { game_geometry | cut -d' ' -f1; }
# A window point at its place in the filled view.
filled_x() { echo $((FILLED_X + $1 * FACTOR_NUM / 10)); }
filled_y() { echo $(($1 * FACTOR_NUM / 10)); }

start_with
wait_for "the game at its own size" is_windowed
wait_game_drawn
focus_window "$(game_id)"
xdotool key F11
wait_for "F11 to fill the screen's height" is_filled
check "the choice is kept at once" "Vollbild=1" "$(grep '^Vollbild=' "$VIEW_FILE" 2>/dev/null || echo missing)"
check "the backdrop's colour beside the picture" "64,0,64" "$(screen_pixel 100 540)"
wait_for "the toolbar's Ende drawn in the filled view" pixel_is_not "$(filled_x 740)" "$(filled_y 590)" "64,0,64"
shot filled

focus_window "$(game_id)"
xdotool key "ctrl+$(button_key sh_Open)"
dialog=$(wait_window '^Öffnen$') || { echo "FAIL - no dialog to open a pattern"; exit 1; }
focus_window "$dialog"
xdotool type --delay 30 "Vier.zrn"
xdotool key Return
wait_gone '^Öffnen$'

# Field 1 is asked first: a click in the middle of its scaled square paints it.
field1_x=$(filled_x "$(field_x 1)")
field1_y=$(filled_y "$(field_y 1)")
# The round has begun once its progress bar's gray track shows.
read -r track_left track_top track_width track_height <<<"$(place progress)"
wait_for "the round to begin" pixel_is "$(filled_x $((track_left + track_width - 20)))" \
  "$(filled_y $((track_top + track_height / 2)))" "128,128,128"
xdotool mousemove "$field1_x" "$field1_y" click 1
wait_for "the click at the scaled place to paint field 1" pixel_is "$field1_x" "$field1_y" "255,0,0"
# Field 2 is asked next; a click on field 12 below it is a wrong one.
field12_x=$(filled_x "$(field_x 12)")
field12_y=$(filled_y "$(field_y 12)")
check "field 12 is not painted" "no" "$(pixel_is "$field12_x" "$field12_y" "255,0,0" && echo yes || echo no)"
shot round-filled

focus_window "$(game_id)"
xdotool key F11
wait_for "F11 to give the window its own size again" is_windowed
check "the choice is kept at once" "Vollbild=0" "$(grep '^Vollbild=' "$VIEW_FILE" 2>/dev/null || echo missing)"
wait_for "field 1 still painted at its own size" pixel_is $((WX + $(field_x 1))) $((WY + $(field_y 1))) "255,0,0"

# The choice outlives the game.
focus_window "$(game_id)"
xdotool key F11
wait_for "F11 to fill again" is_filled
focus_window "$(game_id)"
xdotool key "ctrl+$(button_key sh_Ende)"
wait_exit || { echo "FAIL - Strg+$(button_key sh_Ende) did not end the game"; exit 1; }
check "Kolvex.ini has 254 bytes" "254" "$(stat -c %s "$WORK/game/Kolvex.ini" 2>/dev/null || echo missing)"
start_with
wait_for "the next start to fill the screen" is_filled
kill "$GAME_PID"
wait_exit

# --vollbild fills the screen without changing the choice.
printf '[Ansicht]\nVollbild=0\n' >"$VIEW_FILE"
start_with --vollbild
wait_for "--vollbild to fill the screen" is_filled
check "--vollbild leaves the choice" "Vollbild=0" "$(grep '^Vollbild=' "$VIEW_FILE")"
kill "$GAME_PID"
wait_exit

# A pipe of the choice's name is no choice: the game starts at its own size
# instead of waiting for a writer before any window shows.
rm -f "$VIEW_FILE"
mkfifo "$VIEW_FILE"
start_with
wait_for "the game to start beside a pipe of the choice's name" is_windowed
kill "$GAME_PID"
wait_exit
finish
