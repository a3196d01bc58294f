#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A round played by keyboard alone: the pattern opened with Strg and the
# letter of "Öffnen", then every field of an ascending round reached with the
# arrow keys and painted with Enter, the frame showing where each key acts.
# Moving the mouse hides the frame; Strg and the letter of "Ende" ends the game.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"
start_x

fresh_folder no
mkdir -p "$WORK/game/Reihen"
write_four_field_pattern "$WORK/game/Reihen/Vier.zrn"
start_game
wait_window '^Kolvex$' >/dev/null || { echo "FAIL - the game window did not come up"; exit 1; }
wait_game_drawn
# The pointer rests beside the board, where no button is and no tooltip opens.
xdotool mousemove $((WX + 5)) $((WY + 5))
game=$(game_window) || { echo "FAIL - no game window"; exit 1; }
focus_window "$game"

xdotool key "ctrl+$(button_key sh_Open)"
dialog=$(wait_window '^Öffnen$') || { echo "FAIL - Strg+$(button_key sh_Open) opened no dialog"; exit 1; }
focus_window "$dialog"
xdotool type --delay 30 "Vier.zrn"
xdotool key Return
wait_for "the round of Vier.zrn to begin" round_begun
focus_window "$game"

# The frame's bright band, on the left edge of field $1's cell.
frame_x() { echo $((WX + BOARD_LEFT + CELL * (($1 - 1) % 10) + 2)); }
frame_y() { echo $((WY + BOARD_TOP + CELL * (($1 - 1) / 10) + CELL / 2)); }
frame_on() { pixel_is "$(frame_x "$1")" "$(frame_y "$1")" "255,214,0"; }
field_painted() { pixel_is $((WX + $(field_x "$1"))) $((WY + $(field_y "$1"))) "255,0,0"; }

# Each key waits for what it shows before the next, so that no two presses
# can reach the game as one held key.
column=0
row=0
framed=1
step() {
  xdotool key "$1"
  case $1 in
    Right) column=$((column + 1)) ;; Left) column=$((column - 1)) ;;
    Down) row=$((row + 1)) ;; Up) row=$((row - 1)) ;;
  esac
  framed=$((row * 10 + column + 1))
  wait_for "the frame on field $framed" frame_on "$framed"
}
check_true "the frame is unseen before the first key" test "$(screen_pixel "$(frame_x 1)" "$(frame_y 1)")" != "255,214,0"
while read -r number target_column target_row; do
  while [ "$column" -lt "$target_column" ]; do step Right; done
  while [ "$column" -gt "$target_column" ]; do step Left; done
  while [ "$row" -lt "$target_row" ]; do step Down; done
  while [ "$row" -gt "$target_row" ]; do step Up; done
  xdotool key Return
  wait_for "Enter to paint field $number" field_painted "$number"
done < <(pattern_fields "$WORK/game/Reihen/Vier.zrn")

wait_for "the end of the round" round_ended
shot finished
for field in 1 2 12 100; do
  check "field $field is painted" "255,0,0" "$(pixel finished $((WX + $(field_x "$field"))) $((WY + $(field_y "$field"))))"
done
check "the frame stays on the last field" "255,214,0" "$(pixel finished "$(frame_x 100)" "$(frame_y 100)")"

xdotool mousemove_relative 3 3
wait_until "$WAIT_LIMIT" pixel_is_not "$(frame_x 100)" "$(frame_y 100)" "255,214,0" || true
check_true "moving the mouse hides the frame" pixel_is_not "$(frame_x 100)" "$(frame_y 100)" "255,214,0"

focus_window "$game"
xdotool key "ctrl+$(button_key sh_Ende)"
check_true "Strg+$(button_key sh_Ende) ends the program" wait_exit
check "Kolvex.ini has 254 bytes" "254" "$(stat -c %s "$WORK/game/Kolvex.ini" 2>/dev/null || echo missing)"

finish
