#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program under a window manager, as on every desktop: a click beside the
# game keeps the game on top of its backdrop, a second start brings a
# minimised game back, and the window manager's close command on either
# window ends the program without writing the settings, once a drawing not
# yet saved has been offered for saving.
# A wide screen, so that the filled view has bands of backdrop beside it.
SCREEN=1280x800
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"
start_x

openbox >"$WORK/openbox.log" 2>&1 &
WM_PID=$!
trap 'kill "$WM_PID" 2>/dev/null || true; cleanup' EXIT
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_until "$WAIT_LIMIT" wm_running || echo "the window manager did not announce itself"

# The game's window and the backdrop, told apart by their width.
window_of_width() {
  local id
  for id in $(wmctrl -l | cut -d' ' -f1); do
    [ "$(xwininfo -id "$id" | awk '/Width:/ {print $2}')" = "$1" ] && { echo "$id"; return 0; }
  done
  return 1
}

start_up() {
  start_game
  wait_window '^Kolvex$' >/dev/null || { echo "FAIL - the game window did not come up"; exit 1; }
  wait_game_drawn
  GAME_WINDOW=$(window_of_width 800)
  BACKDROP=$(window_of_width "${SCREEN%x*}")
}

# What the start screen shows in the middle of the board: the background picture.
game_pixel() { picture_pixel "$WORK/game/Bilder/background.bmp" 400 300; }
on_screen_at_game_centre() { shot "$1"; pixel "$1" $((WX + 400)) $((WY + 300)); }
# Whether the game shows at the centre of its place, or (game_hidden) does not.
game_shown() { pixel_is $((WX + 400)) $((WY + 300)) "$(game_pixel)"; }
game_hidden() { ! game_shown; }
# Whether the window manager has made window $1 (as wmctrl names it) the active one.
active_window_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$(($1))" ]; }

fresh_folder
start_up
check "the game shows above the backdrop" "$(game_pixel)" "$(on_screen_at_game_centre started)"
xdotool mousemove 5 5 click 1
# Openbox makes the clicked backdrop the active window as it restacks; the
# game takes the keys back, and, on top again, has painted what the
# restacking may have uncovered.
wait_until "$WAIT_LIMIT" active_window_is "$GAME_WINDOW" || true
check_true "a click beside the game leaves the keys with the game" active_window_is "$GAME_WINDOW"
wait_until "$WAIT_LIMIT" game_shown || true
check "a click beside the game leaves the game on top" "$(game_pixel)" "$(on_screen_at_game_centre beside)"
# Filled, the window is 800 / 600 * 800 = 1067 pixels wide, and the bands
# beside it are the backdrop's: a click there leaves F11 with the game too.
xdotool key F11
wait_until "$WAIT_LIMIT" test -n "$(window_of_width 1067)" || true
check_true "F11 fills the screen's height" test -n "$(window_of_width 1067)"
xdotool mousemove 5 5 click 1
wait_until "$WAIT_LIMIT" active_window_is "$(window_of_width 1067)" || true
xdotool key F11
wait_until "$WAIT_LIMIT" test -n "$(window_of_width 800)" || true
check "after a click beside the filled view, F11 gives the own size back" "$GAME_WINDOW" "$(window_of_width 800)"

xdotool windowminimize "$GAME_WINDOW"
wait_until "$WAIT_LIMIT" game_hidden || true
check_true "minimised, the game is off the screen" \
  test "$(on_screen_at_game_centre minimised)" != "$(game_pixel)"
second=0
(cd "$WORK" && SDL_AUDIODRIVER=dummy timeout 20 "$WORK/game/kolvex" >"$WORK/second.log" 2>&1) || second=$?
check "the second start ends at once with success" "0" "$second"
wait_until "$WAIT_LIMIT" game_shown || true
check "a second start brings the minimised game back" "$(game_pixel)" "$(on_screen_at_game_centre restored)"
check_true "the first game still runs" game_running

wmctrl -i -c "$GAME_WINDOW"
check_true "closing the game's window ends the program" wait_exit
check_true "closing writes no settings" test ! -e "$WORK/game/Kolvex.ini"

start_up
wmctrl -i -c "$BACKDROP"
check_true "closing the backdrop ends the program" wait_exit
check_true "still no settings" test ! -e "$WORK/game/Kolvex.ini"

# A teacher's drawing is not lost to the close command: the game asks first.
patterns_before=$(ls "$WORK/game/Reihen" | wc -l)
start_up
click_button sh_design
wait_for "the designer" designer_shown
click_field 34
click_field 35
wmctrl -i -c "$GAME_WINDOW"
question=$(wait_window '^Warnung$') || true
check_true "closing the game while a drawing is unsaved asks about saving it" test -n "$question"
check_true "the game waits for the answer" game_running
press_in "$question" alt+j
dialog=$(wait_window '^Speichern unter$') || true
check_true "answered Ja, the save dialog comes" test -n "$dialog"
press_in "$dialog" Escape
wait_gone '^Speichern unter$' || true
check_true "a cancelled save keeps the game and its drawing" game_running
wait_pixel $((WX + $(field_x 34))) $((WY + $(field_y 34))) "0,0,255" || true
shot still_drawing
check "the drawn field is still there" "0,0,255" "$(pixel still_drawing $((WX + $(field_x 34))) $((WY + $(field_y 34))))"

wmctrl -i -c "$GAME_WINDOW"
question=$(wait_window '^Warnung$') || true
press_in "$question" Escape
wait_gone '^Warnung$' || true
check_true "Escape on the question takes the close back" game_running

# "Fertig" asks as well; that question closed by the window manager was not
# answered, and the drawing stays in the designer.
click_button sh_EFertig
question=$(wait_window '^Warnung$') || true
check_true "Fertig over an unsaved drawing asks to save it" test -n "$question"
[ -z "$question" ] || wmctrl -i -c "$question"
wait_gone '^Warnung$' || true
check "closing the question closes it" "0" "$(xdotool search --onlyvisible --name '^Warnung$' 2>/dev/null | wc -l)"
# What must not happen has no moment to wait for: an open dialog that wrongly
# followed the question would show within this half second.
sleep 0.5
check "no open dialog follows" "0" "$(xdotool search --onlyvisible --name '^Öffnen$' 2>/dev/null | wc -l)"
shot finish_question_closed
check "the drawing is still in the designer" "0,0,255" \
  "$(pixel finish_question_closed $((WX + $(field_x 34))) $((WY + $(field_y 34))))"

# Minimised and restored (the task bar), the drawing is still on the board.
drawn_field=($((WX + $(field_x 34))) $((WY + $(field_y 34))) "0,0,255")
xdotool windowminimize "$GAME_WINDOW"
wait_pixel_not "${drawn_field[@]}" || echo "the game did not leave the screen"
xdotool windowactivate "$GAME_WINDOW" 2>/dev/null || true
wait_pixel "${drawn_field[@]}" || true
shot restored_drawing
check "restored after minimising, the drawn field is still there" "0,0,255" \
  "$(pixel restored_drawing $((WX + $(field_x 34))) $((WY + $(field_y 34))))"

wmctrl -i -c "$BACKDROP"
question=$(wait_window '^Warnung$') || true
check_true "closing the backdrop asks too" test -n "$question"
press_in "$question" alt+n
check_true "answered Nein, the program ends" wait_exit
check "no pattern was written" "$patterns_before" "$(ls "$WORK/game/Reihen" | wc -l)"
check_true "and no settings" test ! -e "$WORK/game/Kolvex.ini"

# On a first start, the folder question closed by the window manager is
# "&Abbrechen": the program ends and creates nothing.
fresh_folder no
start_game
question=$(wait_window '^Information$') || { echo "FAIL - no folder question"; exit 1; }
wmctrl -i -c "$question"
check_true "closing the folder question ends the program" wait_exit
check_true "it creates no pattern folder" test ! -e "$WORK/game/Reihen"
finish
