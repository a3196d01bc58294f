#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A school's administrator holds the settings: a portable folder with the
# preset "Kolvex.ini" (sound off) and "Schule.ini" with Einstellungen=fest
# beside the program. A child switches the sound on and ends with "Ende"; the
# next start is silent again, and the preset is as the administrator left it.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"
start_x

fresh_folder yes
# The settings record: sound off (byte 0), ascending (byte 1), 254 bytes.
{ printf '\000\001'; head -c 252 /dev/zero; } >"$WORK/game/Kolvex.ini"
cp "$WORK/game/Kolvex.ini" "$WORK/preset.ini"
printf '# Klassenraum 3a\r\nEinstellungen = FEST\r\n' >"$WORK/game/Schule.ini"

sound_off() { icon_shown sh_Sound ic_SoundOff.bmp; }
sound_on() { icon_shown sh_Sound ic_SoundOn.bmp; }

start_game
wait_window '^Kolvex$' >/dev/null || { echo "FAIL - the game window did not come up"; exit 1; }
wait_game_drawn
check_true "the preset's sound: off" sound_off
click_button sh_Sound
wait_for "the sound switched on" sound_on
shot switched_on
click_button sh_Ende
wait_exit
check_true "Ende left the preset as it was" cmp -s "$WORK/preset.ini" "$WORK/game/Kolvex.ini"

start_game
wait_window '^Kolvex$' >/dev/null || { echo "FAIL - the game window did not come up again"; exit 1; }
wait_game_drawn
shot started_again
check_true "the next start has the preset's sound again: off" sound_off
kill "$GAME_PID"; wait "$GAME_PID" 2>/dev/null || true
finish
