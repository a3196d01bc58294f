#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Uncovering the window never changes what it shows: after the fourth wrong
# click the red number and the counting help stay on the board while a
# button's tooltip comes and goes, and while another window is laid over the
# board and taken away again (no window manager: the X server's own exposes).
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"
start_x

# Whether the board of screenshot $1 and of screenshot $2 are the same, pixel for pixel.
same_board() {
  local shot differing
  for shot in "$1" "$2"; do
    convert "$WORK/$shot.png" -crop "400x400+$((WX + 340))+$((WY + 60))" +repage "$WORK/board_$shot.png"
  done
  differing=$(compare -metric AE "$WORK/board_$1.png" "$WORK/board_$2.png" null: 2>&1 || true)
  [ "$differing" = 0 ]
}
different_board() { ! same_board "$@"; }
# Whether the board on the screen now is that of screenshot $1.
board_as_in() { shot probe && same_board "$1" probe; }

# How many pixels of field $2's square in screenshot $1 are the wrong click's red.
red_pixels() {
  local square left top
  square=$(place square)
  left=$((WX + BOARD_LEFT + CELL * (($2 - 1) % 10) + 2))
  top=$((WY + BOARD_TOP + CELL * (($2 - 1) / 10) + 2))
  convert "$WORK/$1.png" -crop "${square}x${square}+$left+$top" +repage \
    -fill white +opaque 'rgb(255,0,0)' -fill black -opaque 'rgb(255,0,0)' -format '%[fx:int(w*h*(1-mean))]' info:
}
red_number_shown() { shot probe && [ "$(red_pixels probe "$1")" -gt 0 ]; }

fresh_folder yes
write_four_field_pattern "$WORK/game/Reihen/Vier.zrn"
start_game
wait_window '^Kolvex$' >/dev/null || { echo "FAIL - the game window did not come up"; exit 1; }
wait_game_drawn

open_pattern "Vier.zrn"
click_field 1
click_field 2
xdotool mousemove $((WX + 150)) $((WY + 30))
shot before_wrong
for _ in 1 2 3 4; do click_field 50; done
# The pointer rests away from every button while the hints are looked at.
xdotool mousemove $((WX + 150)) $((WY + 30))
wait_until "$WAIT_LIMIT" red_number_shown 50 || true
shot hints
check_true "the fourth wrong click writes 50 in red" test "$(red_pixels hints 50)" -gt 0
check_true "the wrong clicks changed the board" different_board before_wrong hints

# The pointer rests on "Sound" until its tooltip shows, then moves away.
hover_button sh_Sound
# The pointer rests on the button a moment before its small move, as a hand's does.
sleep 0.3
xdotool mousemove_relative 2 2
tooltip_shown=no
wait_pixel_not $((WX + 90)) $((WY + 590)) "$(pixel hints $((WX + 90)) $((WY + 590)))" && tooltip_shown=yes
check "the Sound button's tooltip shows" yes "$tooltip_shown"
xdotool mousemove $((WX + 150)) $((WY + 30))
wait_pixel $((WX + 90)) $((WY + 590)) "$(pixel hints $((WX + 90)) $((WY + 590)))" || echo "the tooltip stayed"
wait_until "$WAIT_LIMIT" board_as_in hints || true
shot tooltip_gone
check_true "after the tooltip the red number and the hints are still there" same_board hints tooltip_gone

# A window of the test's own over the board, then away again.
convert -size 200x150 xc:'rgb(0,200,0)' "$WORK/cover.png"
display -title Abdeckung -geometry "+$((WX + 400))+$((WY + 150))" "$WORK/cover.png" &
cover_pid=$!
wait_window '^Abdeckung' >/dev/null || echo "no covering window"
wait_pixel $((WX + 500)) $((WY + 220)) "0,200,0" || true
shot covered
check "the covering window lies over the board" "0,200,0" "$(pixel covered $((WX + 500)) $((WY + 220)))"
kill "$cover_pid"
wait "$cover_pid" 2>/dev/null || true
wait_pixel_not $((WX + 500)) $((WY + 220)) "0,200,0" || echo "the covering window stayed"
wait_until "$WAIT_LIMIT" board_as_in hints || true
shot uncovered
check_true "uncovered, the red number and the hints are still there" same_board hints uncovered

finish
