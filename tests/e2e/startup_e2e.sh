#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a person starts it: the folder question on a first start, the
# dark backdrop and the centred window with the background picture.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"
start_x

# First start without "Reihen": the question comes before any game window.
fresh_folder no
GAME_AUDIO="$WORK/question.raw" start_game
dialog=$(wait_window "Information") || { echo "FAIL - no folder question"; exit 1; }
shot question
check "no backdrop behind the question yet" "0" "$(xdotool search --onlyvisible --name '^Kolvex$' 2>/dev/null | wc -l)"
check "the backdrop colour is not on screen yet" "false" "$([ "$(pixel question 5 5)" = "64,0,64" ] && echo true || echo false)"
focus_window "$dialog"
xdotool key Return
wait_window '^Kolvex$' >/dev/null || { echo "FAIL - the game window did not come up"; exit 1; }
wait_game_drawn
shot started
check_true "the start tune sounds once the window shows" wait_loud "$WORK/question.raw"
check_true "OK created the pattern folder" test -d "$WORK/game/Reihen"
check "backdrop colour at the screen's corner" "64,0,64" "$(pixel started 5 5)"
check "backdrop colour right of the window" "64,0,64" "$(pixel started 1000 400)"
check "the window's top-left pixel is the background's" \
  "$(picture_pixel "$WORK/game/Bilder/background.bmp" 0 0)" "$(pixel started $WX $WY)"
check "an empty square of the board shows the background picture" \
  "$(picture_pixel "$WORK/game/Bilder/background.bmp" 360 92)" "$(pixel started $((WX + 360)) $((WY + 92)))"
check "the window ends at x 911" "64,0,64" "$(pixel started 912 300)"
kill "$GAME_PID"; wait "$GAME_PID" 2>/dev/null || true

# Escape at the folder question goes along with it, as OK does.
fresh_folder no
start_game
dialog=$(wait_window "Information") || { echo "FAIL - no folder question"; exit 1; }
press_in "$dialog" Escape
started=$(wait_window '^Kolvex$') || true
check_true "Escape at the folder question starts the game" test -n "$started"
check_true "Escape created the pattern folder" test -d "$WORK/game/Reihen"
kill "$GAME_PID"; wait "$GAME_PID" 2>/dev/null || true

# A usual start: the start tune comes with the window.
GAME_AUDIO="$WORK/start.raw" start_game
wait_window '^Kolvex$' >/dev/null || { echo "FAIL - the game window did not come up"; exit 1; }
check_true "the start tune sounds with the window" wait_loud "$WORK/start.raw"

# kill (a shutdown, Ctrl+C) ends the game without writing the settings, and
# what it left in the runtime folder does not keep the next start out.
lock=$(ls -l "/proc/$GAME_PID/fd" 2>/dev/null | grep -o '/[^ ]*kolvex-[^ ]*\.lock' | head -n 1 || true)
check_true "the running game holds its lock file" test -n "$lock"
kill "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true
check_true "kill writes no settings" test ! -e "$WORK/game/Kolvex.ini"
start_game
started=$(wait_window '^Kolvex$') || true
check_true "the next start after a kill becomes the game" test -n "$started"
kill "$GAME_PID"; wait "$GAME_PID" 2>/dev/null || true

# The sound left switched off: the game starts in silence, with the audio
# device closed (SDL's disk driver writes no sample), until "Sound" is clicked.
fresh_folder yes
{ printf '\000\001\000'; head -c 251 /dev/zero; } >"$WORK/game/Kolvex.ini"
GAME_AUDIO="$WORK/silent.raw" start_game
wait_window '^Kolvex$' >/dev/null || { echo "FAIL - the game window did not come up"; exit 1; }
# Silence is shown by time: the sound would have started within these seconds.
sleep 3
check "with the sound off no sample is written" "0" "$(stat -c %s "$WORK/silent.raw" 2>/dev/null || echo 0)"
click_button sh_Sound
check_true "switched on, the start tune sounds" wait_loud "$WORK/silent.raw"
kill "$GAME_PID"; wait "$GAME_PID" 2>/dev/null || true

# Abort at the question ends the program and creates nothing.
fresh_folder no
start_game
dialog=$(wait_window "Information") || { echo "FAIL - no folder question"; exit 1; }
focus_window "$dialog"
xdotool key alt+a
check_true "Abbrechen ends the program" wait_exit
check_true "no pattern folder after Abbrechen" test ! -e "$WORK/game/Reihen"
check_true "no settings file after Abbrechen" test ! -e "$WORK/game/Kolvex.ini"

# "Reihen" as a file: the question, then a warning, then the end (the
# warning's text is checked by the start-up unit tests).
fresh_folder no
touch "$WORK/game/Reihen"
start_game
dialog=$(wait_window "Information") || { echo "FAIL - no folder question"; exit 1; }
focus_window "$dialog"
xdotool key Return
warning=$(wait_window "Warnung") || true
check_true "the warning appears" test -n "$warning"
press_in "$warning" Return
check_true "the program ends after the warning" wait_exit

finish
