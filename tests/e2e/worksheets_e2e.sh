#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Worksheets from the command line as a teacher writes a term's worth: the
# built program with shipped patterns, no window and no display needed, the
# settings untouched, the game beside it left alone; a pattern that cannot be
# read leaves no PDF; "--help" and the paper of the locale.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"

fresh_folder yes
export HOME="$WORK/home" XDG_DATA_HOME="$WORK/home/.local/share"
mkdir -p "$HOME"
REIHEN="$WORK/game/Reihen"
# Runs the program without a display, as a script on a server would:
# sheets ARGUMENTS...; exit status in $status, standard error in $WORK/errors.
sheets() {
  status=0
  (cd "$WORK" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$WORK/game/kolvex" "$@" \
    >"$WORK/output" 2>"$WORK/errors") || status=$?
}
pages() { pdfinfo "$1" 2>/dev/null | sed -n 's/^Pages: *//p'; }
paper() { pdfinfo "$1" 2>/dev/null | sed -n 's/^Page size:.*(\(.*\))$/\1/p'; }
page_text() { pdftotext -layout -f "$2" -l "$2" "$1" - 2>/dev/null; }
# The numbers listed under the field of page $2, in their order, one line.
listed() { page_text "$1" "$2" | sed -n '/Male diese Felder aus/,/Kolvex/p' | grep -o '\b[0-9]\+\b' | tr '\n' ' '; }

sheets --arbeitsblatt "$REIHEN/Herz.zrn" "$REIHEN/Stern.zrn" "$REIHEN/Haus.zrn" --schwer --loesung --pdf "$WORK/Woche.pdf"
check "three patterns with their keys: exit status" 0 "$status"
check "three patterns with their keys: six pages" 6 "$(pages "$WORK/Woche.pdf")"
check "A4 in a German locale" "A4" "$(LANG=de_DE.UTF-8 paper "$WORK/Woche.pdf")"
check "the third sheet is Haus's" 1 "$(page_text "$WORK/Woche.pdf" 5 | grep -c 'Malen nach Zahlen: Haus')"
check "the key after it" 1 "$(page_text "$WORK/Woche.pdf" 6 | grep -c 'Lösung: Haus')"
check "the key lists the sheet's order" "$(listed "$WORK/Woche.pdf" 5)" "$(listed "$WORK/Woche.pdf" 6)"
check "nothing on standard error but Qt's own notes" "" "$(grep -v '^QStandardPaths' "$WORK/errors")"
check_true "no Kolvex.ini beside the program" test ! -e "$WORK/game/Kolvex.ini"
check_true "no settings in the home folder" test ! -e "$HOME/.config/kolvex"

# The same call writes the same order again: a teacher can print it once more next week.
sheets --arbeitsblatt "$REIHEN/Herz.zrn" "$REIHEN/Stern.zrn" "$REIHEN/Haus.zrn" --schwer --loesung --pdf "$WORK/Nochmal.pdf"
check "the same call lists the same numbers" "$(listed "$WORK/Woche.pdf" 1)" "$(listed "$WORK/Nochmal.pdf" 1)"
sheets --arbeitsblatt "$REIHEN/Herz.zrn" --schwer --runde 2 --pdf "$WORK/Runde2.pdf"
check_true "another round, another order" test "$(listed "$WORK/Woche.pdf" 1)" != "$(listed "$WORK/Runde2.pdf" 1)"
sheets --arbeitsblatt "$REIHEN/Herz.zrn" --pdf "$WORK/Leicht.pdf"
check "Leicht lists ascending" "$(listed "$WORK/Leicht.pdf" 1 | tr ' ' '\n' | sort -n | tr '\n' ' ')" "$(listed "$WORK/Leicht.pdf" 1)"

(export LANG=en_US.UTF-8 LC_ALL=; sheets --arbeitsblatt "$REIHEN/Herz.zrn" --pdf "$WORK/Letter.pdf")
check "Letter where the locale measures in inches" "letter" "$(paper "$WORK/Letter.pdf")"

# A pattern that cannot be read: the game's message, exit status 1, no PDF,
# and last week's PDF of that name untouched.
head -c 100 "$REIHEN/Herz.zrn" >"$WORK/Kaputt.zrn"
sheets --arbeitsblatt "$REIHEN/Herz.zrn" "$WORK/Kaputt.zrn" --pdf "$WORK/Neu.pdf"
check "a broken pattern: exit status" 1 "$status"
check "a broken pattern: the game's read message" "Fehler beim Lesen der Datei ||     $WORK/Kaputt.zrn" \
  "$(grep -v '^QStandardPaths' "$WORK/errors" | paste -sd '|')"
check_true "a broken pattern: no PDF" test ! -e "$WORK/Neu.pdf"
cp "$WORK/Leicht.pdf" "$WORK/Vorige.pdf"
sheets --arbeitsblatt "$WORK/Fehlt.zrn" --pdf "$WORK/Vorige.pdf"
check "a missing pattern: exit status" 1 "$status"
check_true "a missing pattern: the earlier PDF stays" cmp -s "$WORK/Leicht.pdf" "$WORK/Vorige.pdf"

sheets --help
check "--help: exit status" 0 "$status"
check_true "--help names --arbeitsblatt" grep -q -- '--arbeitsblatt MUSTER.zrn' "$WORK/output"
check_true "--help names --runde" grep -q -- '--runde N' "$WORK/output"

# Beside a running game (the same folder, the same display) the command
# writes its PDF and leaves the game as it is: it is no second start of the game.
start_x
start_game
wait_window '^Kolvex$' >/dev/null || { echo "FAIL - the game window did not come up"; exit 1; }
wait_game_drawn
windows=$(xdotool search --onlyvisible --name '^Kolvex$' 2>/dev/null | wc -l)
status=0
(cd "$WORK" && "$WORK/game/kolvex" --arbeitsblatt "$REIHEN/Herz.zrn" --pdf "$WORK/Daneben.pdf" 2>/dev/null) || status=$?
check "beside the game: exit status" 0 "$status"
check "beside the game: the PDF" 1 "$(pages "$WORK/Daneben.pdf")"
check "beside the game: no window more" "$windows" "$(xdotool search --onlyvisible --name '^Kolvex$' 2>/dev/null | wc -l)"
check_true "beside the game: the game runs on" game_running

finish
