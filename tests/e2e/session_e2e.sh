#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Logging out or shutting down while a teacher draws: the desktop's session
# manager asks the program before it ends the session, and closes no window
# first. The drawing is offered for saving; "Abbrechen" takes the logout back.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"
STANDIN=${SESSION_MANAGER_STANDIN:?SESSION_MANAGER_STANDIN must name the session manager stand-in}
start_x

# A session for the game: the stand-in reads "logout" from a pipe and writes
# what the game answered, a line each, to $WORK/session.events.
SESSION_PID=""
start_session() {
  rm -f "$WORK/session.pipe" "$WORK/session.address" "$WORK/session.events"
  mkfifo "$WORK/session.pipe"
  "$STANDIN" "$WORK/session.address" <"$WORK/session.pipe" >"$WORK/session.events" 2>"$WORK/session.log" &
  SESSION_PID=$!
  exec 7>"$WORK/session.pipe"
  wait_until "$WAIT_LIMIT" test -s "$WORK/session.address" || true
  export SESSION_MANAGER
  SESSION_MANAGER=$(cat "$WORK/session.address")
}
end_session() {
  exec 7>&- || true
  [ -n "$SESSION_PID" ] && kill "$SESSION_PID" 2>/dev/null || true
  SESSION_PID=""
}
trap 'end_session; cleanup' EXIT
logout() { echo logout >&7; }
# Waits until the session manager has heard $1 from the game.
heard() { wait_until "$WAIT_LIMIT" grep -qx "$1" "$WORK/session.events"; }
events() { tr '\n' ' ' <"$WORK/session.events" | sed 's/ $//'; }

# A fresh game in a fresh session, on its start screen.
start_in_session() {
  fresh_folder
  start_session
  start_game
  wait_window '^Kolvex$' >/dev/null || { echo "FAIL - the game window did not come up"; exit 1; }
  heard registered || { echo "FAIL - the game did not join the session"; exit 1; }
  wait_game_drawn
}

start_drawing() {
  start_in_session
  click_button sh_design
  wait_for "the designer" designer_shown
  click_field 34
  click_field 35
}

# Nothing to lose on the start screen: the game lets the session end at once.
start_in_session
logout
check_true "without a drawing the game agrees to the logout" heard saved
check_true "and ends with the session" wait_exit
heard closed || true
check "it asked nothing" "registered saved closed" "$(events)"
check_true "no settings are written" test ! -e "$WORK/game/Kolvex.ini"
end_session

# A drawing: the question comes, and "Abbrechen" takes the logout back.
start_drawing
patterns_before=$(ls "$WORK/game/Reihen" | wc -l)
logout
question=$(wait_window '^Warnung$') || true
check_true "logging out while a drawing is unsaved asks about saving it" test -n "$question"
press_in "$question" Escape
check_true "Abbrechen takes the logout back" heard logout-taken-back
wait_gone '^Warnung$' || true
check_true "the game goes on" game_running
wait_pixel $((WX + $(field_x 34))) $((WY + $(field_y 34))) "0,0,255" || true
shot after_taken_back
check "with its drawing" "0,0,255" "$(pixel after_taken_back $((WX + $(field_x 34))) $((WY + $(field_y 34))))"

# Asked again, "Nein": the drawing is let go and the session ends without a second question.
logout
question=$(wait_window '^Warnung$') || true
check_true "the next logout asks again" test -n "$question"
press_in "$question" alt+n
check_true "answered Nein, the game agrees" heard saved
check_true "and ends with the session" wait_exit
heard closed || true
check "one question for each logout" \
  "registered interaction-granted not-saved logout-taken-back interaction-granted saved closed" "$(events)"
check "no pattern was written" "$patterns_before" "$(ls "$WORK/game/Reihen" | wc -l)"
check_true "no settings are written" test ! -e "$WORK/game/Kolvex.ini"
end_session

# "Ja": the drawing is saved before the session ends.
start_drawing
logout
question=$(wait_window '^Warnung$') || true
press_in "$question" alt+j
dialog=$(wait_window '^Speichern unter$') || true
check_true "answered Ja, the save dialog comes" test -n "$dialog"
focus_window "$dialog"
xdotool type --delay 30 "Abmelden"
xdotool key Return
check_true "once saved, the game agrees" heard saved
check_true "and ends with the session" wait_exit
check "the drawing is saved" "132" "$(stat -c %s "$WORK/game/Reihen/Abmelden.zrn" 2>/dev/null || echo missing)"
end_session
finish
