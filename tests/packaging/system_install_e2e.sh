#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a school installs it for everyone: the Debian package built from
# debian/ by dpkg-buildpackage (through scripts/package.sh, without its tests,
# which the quick tier runs) and checked by lintian, and the package's files
# unpacked and run under Xvfb as an ordinary user with a home of its own: the
# administrator's preset starts a user who has no settings, "Sound" and "Ende"
# write that user's own Kolvex.ini, a shipped pattern opens and plays, the same
# pattern changed in the designer is saved under its name in the user's own
# "Reihen", and no file of the install changes.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../e2e/lib.sh"
ROOT=$(cd "$here/../.." && pwd)
# The installed program runs as this user; $WORK must let it in.
chmod 755 "$WORK"

# ---- the package and its files ----
sources_status() { git -C "$ROOT" status --porcelain --ignored 2>/dev/null || true; }
sources_before=$(sources_status)
if bash "$ROOT/scripts/package.sh" --out "$WORK/package" --lintian --no-check >"$WORK/package.log" 2>&1; then
  package_ok=yes
else
  package_ok=no
  cat "$WORK/package.log"
fi
check "package.sh builds the package and lintian finds no error or warning" yes "$package_ok"
deb=$(ls "$WORK"/package/kolvex_*_amd64.deb 2>/dev/null | head -n 1 || true)
[ -n "$deb" ] || { echo "FAIL - no package"; finish; exit 1; }
check "the sources stay as they were, ignored files included" "$sources_before" "$(sources_status)"
unpacked="$WORK/package/unpacked"
dpkg-deb -x "$deb" "$unpacked"
USR="$unpacked/usr"
check "every file in the package is root's" "root/root" "$(dpkg-deb -c "$deb" | awk '{print $2}' | sort -u)"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in "libqt6widgets6" "libsdl2-mixer-2.0-0" "qt6-qpa-plugins" "timgm6mb-soundfont | sf3-soundfont-gm" \
  "fonts-liberation2" "qt6-translations-l10n"; do
  check_true "Depends holds $needed" grep -qF "$needed" <<<"$depends"
done
check_true "the program is in games/" test -x "$USR/games/kolvex"
check_true "the sound module is in lib/kolvex/" test -f "$USR/lib/kolvex/libkolvex_sound.so"
check_true "Bilder is the build's, in share/games/kolvex/" diff -r "$GAME_DIR/Bilder" "$USR/share/games/kolvex/Bilder"
check_true "Reihen is the build's, in share/games/kolvex/" diff -r "$GAME_DIR/Reihen" "$USR/share/games/kolvex/Reihen"
check_true "no file of the portable folder's own" test ! -e "$USR/install-menu-entry.sh" -a ! -e "$USR/games/Bilder"
entry="$USR/share/applications/de.kolvex.Kolvex.desktop"
check_true "the menu entry is valid" desktop-file-validate "$entry"
check "its Exec names the installed program" "Exec=/usr/games/kolvex" "$(grep '^Exec=' "$entry" | sed -n 1p)"
check "its second action starts it filled" "Name=Kolvex (Vollbild)|Exec=/usr/games/kolvex --vollbild" \
  "$(sed -n '/^\[Desktop Action Vollbild\]/,$p' "$entry" | grep -E '^(Name|Exec)=' | paste -sd'|')"
metainfo="$USR/share/metainfo/de.kolvex.Kolvex.metainfo.xml"
check_true "the metainfo is valid, pedantically" appstreamcli validate --pedantic --no-net "$metainfo"
check_true "the 48 px icon" test -s "$USR/share/icons/hicolor/48x48/apps/kolvex.png"
check_true "the German man page, compressed" sh -c "zcat '$USR/share/man/man6/kolvex.6.gz' | grep -q '^\.SH BESCHREIBUNG'"
check_true "the licence is the GPL, version 3 or later" grep -qx 'License: GPL-3.0-or-later' "$USR/share/doc/kolvex/copyright"
# A software centre shows the metainfo's releases, apt the changelog's: the
# same versions with the same dates, newest first.
changelog="$WORK/package/changelog"
zcat "$USR/share/doc/kolvex/changelog.gz" >"$changelog"
changelog_releases=$(paste -d' ' <(dpkg-parsechangelog -l "$changelog" --all -SVersion) \
  <(dpkg-parsechangelog -l "$changelog" --all -STimestamp | while read -r stamp; do date -u -d "@$stamp" +%F; done))
metainfo_releases=$(grep -o '<release version="[^"]*" date="[^"]*"' "$metainfo" | sed 's/.*version="\([^"]*\)" date="\([^"]*\)"/\1 \2/')
check "the metainfo's releases are the changelog's" "$changelog_releases" "$metainfo_releases"
install_print() { (cd "$USR" && find . -printf '%M %s %P\n' | sort && find . -type f -exec sha256sum {} + | sort) | sha256sum; }
install_before=$(install_print)

# ---- an ordinary user with a home of its own, and the school's preset ----
home="$WORK/home"
if [ "$(id -u)" -eq 0 ]; then
  # nobody:nogroup, on every Debian system: no account to make or take away.
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
  install -d -o 65534 -g 65534 -m 700 "$home"
else
  as_user=()
  install -d -m 700 "$home"
fi
preset="$WORK/xdg/kolvex/Kolvex.ini"
mkdir -p "$(dirname "$preset")"
# Sound off, "Leicht", the score shown, no last pattern.
{ printf '\000\001\000\000'; head -c 250 /dev/zero; } >"$preset"
preset_before=$(sha256sum <"$preset")

start_x
start_installed() {
  (cd "$home" && exec env -i PATH=/usr/bin:/bin HOME="$home" DISPLAY="$DISPLAY" XDG_CONFIG_DIRS="$WORK/xdg" \
    SDL_AUDIODRIVER=dummy LANG=C.UTF-8 "${as_user[@]}" "$USR/games/kolvex" >"$WORK/game.log" 2>&1) &
  GAME_PID=$!
}
start_installed
wait_window '^Kolvex$' >/dev/null || { echo "FAIL - the installed game did not come up"; cat "$WORK/game.log"; exit 1; }
wait_game_drawn
check_true "the game runs as an ordinary user" test "$(ps -o uid= -p "$GAME_PID" | tr -d ' ')" != 0
check_true "the preset starts the user without settings with the sound off" icon_shown sh_Sound ic_SoundOff.bmp
click_button sh_Sound
wait_for "the sound switched on" icon_shown sh_Sound ic_SoundOn.bmp
sound_module_loaded() { grep -qF "$USR/lib/kolvex/libkolvex_sound.so" "/proc/$GAME_PID/maps"; }
check_true "the sound module comes from lib/kolvex/" wait_until "$WAIT_LIMIT" sound_module_loaded

# A shipped pattern opens (the typed name is looked for in the folder the
# dialog starts in) and plays.
shipped="$USR/share/games/kolvex/Reihen/Kreis.zrn"
colour=$(od -An -tu1 -j28 -N3 "$shipped" | tr -s ' ' | sed 's/^ //;s/ /,/g')
first=$(pattern_fields "$shipped" | head -n 1 | cut -d' ' -f1)
open_pattern "Kreis.zrn"
click_field "$first"
shot played
check "the first number of the shipped pattern is painted in its colour" "$colour" \
  "$(pixel played $((WX + $(field_x "$first"))) $((WY + $(field_y "$first"))))"

# The same pattern in the designer, one field more, saved under its name:
# the save dialog proposes the user's own "Reihen".
click_button sh_Delete
wait_for "the stopped round" icon_shown sh_design ic_design.bmp
click_button sh_design
wait_for "the designer" designer_shown
click_button sh_EOpen
dialog=$(wait_window '^Öffnen$') || { echo "FAIL - no open dialog in the designer"; exit 1; }
focus_window "$dialog"
xdotool type --delay 30 "Kreis.zrn"
xdotool key Return
wait_for "the shipped pattern in the designer" pixel_is $((WX + $(field_x "$first"))) $((WY + $(field_y "$first"))) "$colour"
extra=$(comm -23 <(seq 1 100 | sort) <(pattern_fields "$shipped" | cut -d' ' -f1 | sort) | head -n 1)
click_field "$extra"
click_button sh_ESave
dialog=$(wait_window '^Speichern unter$') || { echo "FAIL - no save dialog"; exit 1; }
focus_window "$dialog"
xdotool key Return
own="$home/.local/share/kolvex/Reihen/Kreis.zrn"
wait_until "$WAIT_LIMIT" test -f "$own" || true
check_true "the changed pattern lands in the user's own Reihen under its name" test -f "$own"
check "it differs from the shipped one in the one field drawn" 1 "$(cmp -l "$shipped" "$own" 2>/dev/null | wc -l)"
click_button sh_EFertig
wait_for "the play toolbar after the designer" icon_shown sh_Open ic_open.bmp

# "Ende" writes the user's own settings.
click_button sh_Ende
check_true "Ende ends the game" wait_exit
ini="$home/.config/kolvex/Kolvex.ini"
check "the user's Kolvex.ini has 254 bytes" 254 "$(stat -c %s "$ini" 2>/dev/null || echo missing)"
check "sound on (switched from the preset's off), Leicht, score shown" "1 1 0" \
  "$(od -An -tu1 -N3 "$ini" 2>/dev/null | tr -s ' ' | sed 's/^ //;s/ $//')"
check "the last pattern is the user's own" "$own" "$(dd if="$ini" bs=1 skip=4 count=${#own} 2>/dev/null)"
if [ ${#as_user[@]} -gt 0 ]; then
  check "the user's files are the user's" "65534" "$(stat -c %u "$ini" "$own" | sort -u)"
fi
check "the preset is as the administrator left it" "$preset_before" "$(sha256sum <"$preset")"
check "no file of the install changed" "$install_before" "$(install_print)"

finish
