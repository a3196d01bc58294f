#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A round and a drawing as a child and a teacher make them: a pattern opened
# through the real file dialog and played to the end with real clicks, the
# message box after three wrong clicks, the printer button at the end; a new
# pattern drawn in the designer and saved through the real save dialog; "Ende"
# leaving the settings file.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"
start_x

fresh_folder yes
write_four_field_pattern "$WORK/game/Reihen/Vier.zrn"
start_game
wait_window '^Kolvex$' >/dev/null || { echo "FAIL - the game window did not come up"; exit 1; }
wait_game_drawn
BG="$WORK/game/Bilder/background.bmp"

# Hovering over a button shows its hint.
xdotool mousemove $((WX + 150)) $((WY + 300))
shot before_hover
hover_button sh_Open
# The pointer rests on the button a moment before its small move, as a hand's does.
sleep 0.3
xdotool mousemove_relative 2 2
# The tooltip opens below and right of the pointer.
read -r hover_x hover_y <<<"$(button_point sh_Open)"
tip_x=$((WX + hover_x + 40))
tip_y=$((WY + hover_y + 27))
wait_pixel_not "$tip_x" "$tip_y" "$(pixel before_hover "$tip_x" "$tip_y")" || true
shot hover
check_true "hovering over Öffnen shows its hint" \
  test "$(pixel before_hover "$tip_x" "$tip_y")" != "$(pixel hover "$tip_x" "$tip_y")"

# "Öffnen" and the pattern typed into the real file dialog.
open_pattern "Vier.zrn"
shot opened
check "field 1 is still unpainted" "$(picture_pixel "$BG" "$(field_x 1)" "$(field_y 1)")" \
  "$(pixel opened $((WX + $(field_x 1))) $((WY + $(field_y 1))))"

click_field 1
shot first
check "a correct click paints field 1 in the pattern's red" "255,0,0" \
  "$(pixel first $((WX + $(field_x 1))) $((WY + $(field_y 1))))"
check "the target panel shows no message box yet" "$(picture_pixel "$BG" 29 235)" "$(pixel first $((WX + 29)) $((WY + 235)))"

# Three wrong clicks in a row bring the message box over the left panel.
click_field 50
click_field 50
shot two_wrong
check "two wrong clicks bring no box" "$(picture_pixel "$BG" 29 235)" "$(pixel two_wrong $((WX + 29)) $((WY + 235)))"
click_field 50
shot three_wrong
check "the third wrong click brings the message box" \
  "$(picture_pixel "$WORK/game/Bilder/msgscrn.bmp" 9 100)" "$(pixel three_wrong $((WX + 29)) $((WY + 235)))"
check "a wrong click paints nothing" "$(picture_pixel "$BG" "$(field_x 50)" "$(field_y 50)")" \
  "$(pixel three_wrong $((WX + $(field_x 50))) $((WY + $(field_y 50))))"

# The rest of the pattern, then the end of the round.
click_field 2
click_field 12
click_field 100
wait_until "$WAIT_LIMIT" round_ended || true
shot finished
for field in 1 2 12 100; do
  check "field $field is painted" "255,0,0" "$(pixel finished $((WX + $(field_x "$field"))) $((WY + $(field_y "$field"))))"
done
check "the congratulation box is shown" \
  "$(picture_pixel "$WORK/game/Bilder/msgscrn.bmp" 9 100)" "$(pixel finished $((WX + 29)) $((WY + 235)))"
check "the printer button takes the colour button's place" \
  "$(picture_pixel "$WORK/game/Bilder/ic_printer.bmp" 26 25)" "$(pixel finished $((WX + 439 + 26)) $((WY + 520 + 25)))"

# The finished round is in the round log beside the settings, with its three wrong clicks.
log="$WORK/game/Protokoll.tsv"
wait_until "$WAIT_LIMIT" test -s "$log" || true
check "the round log's header" "$(printf 'Datum\tUhrzeit\tMuster\tStufe\tFelder\tAngemalt\tRichtig\tFalsch\tSekunden\tFalsche Klicks')" \
  "$(head -n 1 "$log" 2>/dev/null)"
check "the finished round's line: pattern, level, counts and the wrong clicks in order" \
  "$(printf 'Vier.zrn\tLeicht\t4\t4\t4\t3\t50 statt 2; 50 statt 2; 50 statt 2')" \
  "$(sed -n 2p "$log" 2>/dev/null | cut -f 3-8,10)"
# The teacher's summary from the command line reads the same log, beside the running game.
summary=$("$WORK/game/kolvex" --protokoll --tage 1 2>/dev/null) || true
check "the command line's summary counts today's round and its confused pair" \
  "$(printf '1 Runde\n50 statt 2: 3-mal   weit weg')" \
  "$(printf '%s\n' "$summary" | grep -oE '^1 Runde|^50 statt 2: 3-mal +weit weg')"

# "Drucken" on a machine without a printer says so and the game goes on.
click_button sh_Printer
warning=$(wait_window '^Warnung$') || true
check_true "printing without a printer gives a warning" test -n "$warning"
press_in "$warning" Return
wait_gone '^Warnung$' || true
check_true "the game goes on after the warning" game_running

# The designer: two fields drawn, saved through the real save dialog.
click_button sh_design
wait_for "the designer" designer_shown
click_field 5
click_field 23
shot designed
check "a designer click fills field 5" "255,0,0" "$(pixel designed $((WX + $(field_x 5))) $((WY + $(field_y 5))))"
click_button sh_ESave
dialog=$(wait_window '^Speichern unter$') || { echo "FAIL - no save dialog"; exit 1; }
focus_window "$dialog"
xdotool type --delay 30 "Entwurf"
xdotool key Return
saved="$WORK/game/Reihen/Entwurf.zrn"
wait_until "$WAIT_LIMIT" test -f "$saved" || true
check_true "the drawing is saved with the extension zrn added" test -f "$saved"
check "the saved file has 132 bytes" "132" "$(stat -c %s "$saved" 2>/dev/null || echo missing)"
cells=$(od -An -tu1 -j32 -N100 -v "$saved" 2>/dev/null | tr -s ' \n' ' ' | sed 's/^ //;s/ $//')
expected=$(for i in $(seq 0 99); do if [ "$i" = 40 ] || [ "$i" = 22 ]; then printf '1 '; else printf '0 '; fi; done | sed 's/ $//')
check "the saved cells are fields 5 and 23" "$expected" "$cells"

# "Neu" over a drawing not yet saved asks first: Escape keeps the drawing,
# "Nein" lets it go and leaves an empty grid.
click_field 34
click_button sh_ENeu
question=$(wait_window '^Warnung$') || true
check_true "Neu over an unsaved drawing asks to save it" test -n "$question"
press_in "$question" Escape
wait_gone '^Warnung$' || true
wait_pixel $((WX + $(field_x 34))) $((WY + $(field_y 34))) "255,0,0" || true
shot kept
check "Escape on the question keeps the drawing" "255,0,0" "$(pixel kept $((WX + $(field_x 34))) $((WY + $(field_y 34))))"
click_button sh_ENeu
question=$(wait_window '^Warnung$') || true
press_in "$question" alt+n
wait_gone '^Warnung$' || true
wait_pixel $((WX + $(field_x 5))) $((WY + $(field_y 5))) "$(picture_pixel "$BG" "$(field_x 5)" "$(field_y 5)")" || true
shot cleared
for field in 5 34; do
  check "Nein lets the drawing go: field $field is empty" "$(picture_pixel "$BG" "$(field_x "$field")" "$(field_y "$field")")" \
    "$(pixel cleared $((WX + $(field_x "$field"))) $((WY + $(field_y "$field"))))"
done

# "Fertig" leaves the designer; the new pattern opens and plays like any other.
click_button sh_EFertig
wait_for "the play toolbar after the designer" icon_shown sh_Open ic_open.bmp
open_pattern "Entwurf.zrn"
click_field 5
shot playing_design
check "the saved drawing plays: field 5 is painted" "255,0,0" \
  "$(pixel playing_design $((WX + $(field_x 5))) $((WY + $(field_y 5))))"

# "Ende" writes the settings beside the program.
click_button sh_Ende
check_true "Ende ends the program" wait_exit
ini="$WORK/game/Kolvex.ini"
check "Kolvex.ini has 254 bytes" "254" "$(stat -c %s "$ini" 2>/dev/null || echo missing)"
path="$WORK/game/Reihen/Entwurf.zrn"
check "sound, order and score flags" "1 1 0" "$(od -An -tu1 -N3 "$ini" | tr -s ' ' | sed 's/^ //;s/ $//')"
check "the last pattern's path length" "${#path}" "$(od -An -tu1 -j3 -N1 "$ini" | tr -d ' ')"
check "the last pattern's path" "$path" "$(dd if="$ini" bs=1 skip=4 count=${#path} 2>/dev/null)"

# The round left by "Ende" is the log's second; the finished one stands as it was.
check "the round left by Ende is logged after the first" "$(printf 'Entwurf.zrn\tLeicht\t2\t1\t1\t0\t')" \
  "$(sed -n 3p "$log" 2>/dev/null | cut -f 3-8,10)"
check "nothing else in the log" "3" "$(wc -l <"$log" 2>/dev/null)"

finish
