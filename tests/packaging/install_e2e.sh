#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a school gets it: installed into a folder whose name has a blank,
# checked file by file against the build's game folder, its desktop file and
# metainfo validated, the menu entry made and taken away in a scratch home, and
# the installed program run under Xvfb: window icon, a second start that only
# brings the first game forward, a start after a killed game, settings beside
# the program.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../e2e/lib.sh"
BUILD_DIR=${BUILD_DIR:?BUILD_DIR must name the build folder}
ID=de.kolvex.Kolvex
PREFIX="$WORK/Kolvex Schule"
COVER_PID=""
trap '[ -n "$COVER_PID" ] && kill "$COVER_PID" 2>/dev/null; cleanup' EXIT

# ---- the installed folder ----
cmake --install "$BUILD_DIR" --prefix "$PREFIX" >"$WORK/install.log"
check_true "the program is installed and runnable" test -x "$PREFIX/kolvex"
check_true "its sound module lies beside it" test -f "$PREFIX/libkolvex_sound.so"
check_true "the menu-entry script is installed and runnable" test -x "$PREFIX/install-menu-entry.sh"
same_tree() { diff -r "$GAME_DIR/$1" "$PREFIX/$1" >/dev/null; }
check_true "Bilder is the build's, file by file" same_tree Bilder
check_true "Reihen is the build's, file by file" same_tree Reihen
check_true "Reihen holds patterns" test -n "$(ls "$PREFIX/Reihen"/*.zrn 2>/dev/null)"
for size in 16 24 32 48 64 128 256; do
  check "the ${size} px icon" "${size}x${size}" \
    "$(identify -format '%wx%h' "$PREFIX/share/icons/hicolor/${size}x${size}/apps/kolvex.png" 2>/dev/null || echo missing)"
done
check_true "the scalable icon" test -s "$PREFIX/share/icons/hicolor/scalable/apps/kolvex.svg"
check_true "the desktop file is valid" desktop-file-validate "$PREFIX/share/applications/$ID.desktop"
check_true "the metainfo is valid" appstreamcli validate --no-net "$PREFIX/share/metainfo/$ID.metainfo.xml"

# ---- the menu entry, in a home of its own ----
export HOME="$WORK/home"
unset XDG_DATA_HOME
mkdir -p "$HOME"
sh "$PREFIX/install-menu-entry.sh" >"$WORK/menu.log"
entry="$HOME/.local/share/applications/$ID.desktop"
check_true "the menu entry is written" test -f "$entry"
check_true "the menu entry is valid" desktop-file-validate "$entry"
check "Exec names the installed program, quoted for the blank" "Exec=\"$PREFIX/kolvex\"" "$(grep '^Exec=' "$entry" | sed -n 1p)"
check "the second action starts it filled" "Exec=\"$PREFIX/kolvex\" --vollbild" "$(grep '^Exec=' "$entry" | sed -n 2p)"
check "TryExec names the installed program" "TryExec=$PREFIX/kolvex" "$(grep '^TryExec=' "$entry")"
check "the entry keeps its icon name" "Icon=kolvex" "$(grep '^Icon=' "$entry")"
check_true "the icons are in the user's theme" cmp -s "$PREFIX/share/icons/hicolor/48x48/apps/kolvex.png" \
  "$HOME/.local/share/icons/hicolor/48x48/apps/kolvex.png"
check_true "the scalable icon is in the user's theme" test -f "$HOME/.local/share/icons/hicolor/scalable/apps/kolvex.svg"
sh "$PREFIX/install-menu-entry.sh" --remove >>"$WORK/menu.log"
check_true "--remove takes the entry away" test ! -e "$entry"
check "--remove takes the icons away" "0" "$(find "$HOME/.local/share/icons" -name 'kolvex.*' | wc -l)"

# ---- the installed program ----
start_x
run_installed() {
  (cd "$WORK" && SDL_AUDIODRIVER=dummy exec "$PREFIX/kolvex" >>"$WORK/game.log" 2>&1) &
  GAME_PID=$!
}
visible_game_windows() { xdotool search --onlyvisible --name '^Kolvex$' 2>/dev/null | wc -l; }

run_installed
window=$(wait_window '^Kolvex$') || { echo "FAIL - the installed game did not come up"; exit 1; }
wait_game_drawn
shot installed
check "the installed game draws its background picture" \
  "$(picture_pixel "$PREFIX/Bilder/background.bmp" 0 0)" "$(pixel installed $WX $WY)"
# Qt hands the window manager the sizes up to 128 px.
for size in 16 48 128; do
  check_true "the window carries the ${size} px icon" \
    sh -c "xprop -id $window _NET_WM_ICON | grep -q 'Icon ($size x $size)'"
done
wm_class=$(sed -n 's/^StartupWMClass=//p' "$PREFIX/share/applications/$ID.desktop")
check_true "the window's class is the desktop file's StartupWMClass" \
  sh -c "xprop -id $window WM_CLASS | grep -q '\"$wm_class\"'"
windows_before=$(visible_game_windows)

# Another program covers the whole screen.
display -geometry 1024x768+0+0 -size 1024x768 xc:'#00ff00' &
COVER_PID=$!
wait_pixel $((WX + 20)) $((WY + 20)) "0,255,0" || true
shot covered
check "the game is covered" "0,255,0" "$(pixel covered $((WX + 20)) $((WY + 20)))"

set +e
timeout 20 env SDL_AUDIODRIVER=dummy "$PREFIX/kolvex" >>"$WORK/second.log" 2>&1
second_rc=$?
set -e
check "the second start ends with 0" "0" "$second_rc"
# The first game comes forward with its backdrop.
wait_pixel $((WX + 20)) $((WY + 20)) "$(picture_pixel "$PREFIX/Bilder/background.bmp" 20 20)" || true
wait_pixel 5 5 "64,0,64" || true
shot forward
check_true "the first game still runs" game_running
check "no second game window" "$windows_before" "$(visible_game_windows)"
check "the game came to the front" \
  "$(picture_pixel "$PREFIX/Bilder/background.bmp" 20 20)" "$(pixel forward $((WX + 20)) $((WY + 20)))"
check "its backdrop came along" "64,0,64" "$(pixel forward 5 5)"
kill "$COVER_PID" 2>/dev/null || true
COVER_PID=""

# A game that was killed leaves its lock behind; the next start is not kept out.
kill -9 "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true
run_installed
wait_window '^Kolvex$' >/dev/null || { echo "FAIL - no start after a killed game"; exit 1; }
wait_game_drawn
check_true "the game starts again after a killed one" game_running

# "Ende" writes the settings beside the installed program.
click_window 750 550
check_true "Ende ends the game" wait_exit
check_true "the settings file lies beside the program" test -f "$PREFIX/Kolvex.ini"

finish
