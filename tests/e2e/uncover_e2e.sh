#!/usr/bin/env bash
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

# Waits until pixel ($1, $2) of the screen differs from, or (with "back")
# equals again, that of screenshot $3; true when it does.
wait_screen() {
  local x=$1 y=$2 reference=$3 back=${4:-}
  for _ in $(seq 50); do
    shot probe
    if [ "$(pixel probe "$x" "$y")" = "$(pixel "$reference" "$x" "$y")" ]; then
      [ -n "$back" ] && return 0
    else
      [ -z "$back" ] && return 0
    fi
    sleep 0.1
  done
  return 1
}

fresh_folder yes
write_four_field_pattern "$WORK/game/Reihen/Vier.zrn"
start_game
wait_window '^Kolvex$' >/dev/null || { echo "FAIL - the game window did not come up"; exit 1; }
sleep 1.5

open_pattern "Vier.zrn"
sleep 1.5
click_field 1
click_field 2
xdotool mousemove $((WX + 150)) $((WY + 30))
sleep 0.5
shot before_wrong
for _ in 1 2 3 4; do click_field 50; done
# The pointer rests away from every button while the hints are looked at.
xdotool mousemove $((WX + 150)) $((WY + 30))
sleep 0.5
shot hints
red_number=$(convert "$WORK/hints.png" -crop "37x37+$((WX + 342 + 40 * 9))+$((WY + 62 + 40 * 4))" +repage \
  -fill white +opaque 'rgb(255,0,0)' -fill black -opaque 'rgb(255,0,0)' -format '%[fx:int(w*h*(1-mean))]' info:)
check_true "the fourth wrong click writes 50 in red" test "$red_number" -gt 0
check_true "the wrong clicks changed the board" different_board before_wrong hints

# The pointer rests on "Sound" until its tooltip shows, then moves away.
hover_button sh_Sound
sleep 0.3
xdotool mousemove_relative 2 2
tooltip_shown=no
wait_screen $((WX + 90)) $((WY + 590)) hints && tooltip_shown=yes
check "the Sound button's tooltip shows" yes "$tooltip_shown"
xdotool mousemove $((WX + 150)) $((WY + 30))
wait_screen $((WX + 90)) $((WY + 590)) hints back || echo "the tooltip stayed"
shot tooltip_gone
check_true "after the tooltip the red number and the hints are still there" same_board hints tooltip_gone

# A window of the test's own over the board, then away again.
convert -size 200x150 xc:'rgb(0,200,0)' "$WORK/cover.png"
display -title Abdeckung -geometry "+$((WX + 400))+$((WY + 150))" "$WORK/cover.png" &
cover_pid=$!
wait_window '^Abdeckung' >/dev/null || echo "no covering window"
sleep 0.5
shot covered
check "the covering window lies over the board" "0,200,0" "$(pixel covered $((WX + 500)) $((WY + 220)))"
kill "$cover_pid"
wait "$cover_pid" 2>/dev/null || true
wait_screen $((WX + 500)) $((WY + 220)) covered || echo "the covering window stayed"
shot uncovered
check_true "uncovered, the red number and the hints are still there" same_board hints uncovered

finish
