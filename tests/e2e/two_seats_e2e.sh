#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One class account on two seats of a terminal server: the same home, the same
# program folder, two X servers. Each seat gets a game of its own; a second
# start on a seat brings that seat's game to the front and ends with 0,
# without a second window.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"

# The account's own folders, shared by both seats as a terminal server shares them.
export HOME="$WORK/home" XDG_DATA_HOME="$WORK/home/.local/share" XDG_CACHE_HOME="$WORK/home/.cache"
export XDG_RUNTIME_DIR="$WORK/run"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"

start_x
SEAT_A=$DISPLAY

# The second seat's X server, on a display it picks itself.
mkfifo "$WORK/display-b"
Xvfb -displayfd 3 -screen 0 "${SCREEN}x24" -noreset -nolisten tcp 3>"$WORK/display-b" >"$WORK/xvfb-b.log" 2>&1 &
XVFB_B_PID=$!
GAME_B_PID=""
COVER_PID=""
# A process already gone (a second seat's start that was turned away) must
# not keep the rest from being ended.
trap 'for pid in "$COVER_PID" "$GAME_B_PID" "$XVFB_B_PID"; do [ -z "$pid" ] || kill "$pid" 2>/dev/null || true; done; cleanup' EXIT
read -r -t "$WAIT_LIMIT" number <"$WORK/display-b" || { echo "no second X server could be started" >&2; exit 1; }
SEAT_B=":$number"
DISPLAY=$SEAT_B wait_until "$WAIT_LIMIT" xdpyinfo >/dev/null 2>&1 || { echo "the second X server does not answer" >&2; exit 1; }

game_windows() { xdotool search --onlyvisible --name '^Kolvex$' 2>/dev/null | wc -l; }
background_at() { picture_pixel "$WORK/game/Bilder/background.bmp" "$1" "$2"; }

fresh_folder yes
start_game
wait_window '^Kolvex$' >/dev/null || { echo "FAIL - no game on the first seat"; exit 1; }
wait_game_drawn

# The same account starts the game on the second seat, as its menu entry would.
(cd "$WORK" && DISPLAY=$SEAT_B SDL_AUDIODRIVER=dummy exec "$WORK/game/kolvex" >"$WORK/game-b.log" 2>&1) &
GAME_B_PID=$!
DISPLAY=$SEAT_B wait_window '^Kolvex$' >/dev/null || true
DISPLAY=$SEAT_B wait_until "$WAIT_LIMIT" game_drawn || true
DISPLAY=$SEAT_B shot seat-b
check_true "the second seat's start is a game that runs on" kill -0 "$GAME_B_PID"
check "the second seat shows the game's backdrop" "64,0,64" "$(pixel seat-b 5 5)"
check "the second seat shows the game's window" "$(background_at 20 20)" "$(pixel seat-b $((WX + 20)) $((WY + 20)))"
check_true "the first seat's game runs on" game_running

# On the first seat another program covers the screen; a second start there
# brings the first seat's game forward.
windows_before=$(game_windows)
display -geometry "${SCREEN}+0+0" -size "$SCREEN" xc:'#00ff00' &
COVER_PID=$!
wait_pixel $((WX + 20)) $((WY + 20)) "0,255,0" || true
shot covered
check "the first seat's game is covered" "0,255,0" "$(pixel covered $((WX + 20)) $((WY + 20)))"
second_rc=0
(cd "$WORK" && SDL_AUDIODRIVER=dummy timeout 20 "$WORK/game/kolvex" >"$WORK/second.log" 2>&1) || second_rc=$?
check "the second start on the first seat ends with 0" "0" "$second_rc"
wait_pixel $((WX + 20)) $((WY + 20)) "$(background_at 20 20)" || true
wait_pixel 5 5 "64,0,64" || true
shot forward
check "the first seat's game came to the front" "$(background_at 20 20)" "$(pixel forward $((WX + 20)) $((WY + 20)))"
check "its backdrop came along" "64,0,64" "$(pixel forward 5 5)"
check "no second window on the first seat" "$windows_before" "$(game_windows)"
check_true "both games still run" eval 'game_running && kill -0 "$GAME_B_PID"'
DISPLAY=$SEAT_B shot seat-b-after
check "the second seat's game is untouched" "$(background_at 20 20)" "$(pixel seat-b-after $((WX + 20)) $((WY + 20)))"

finish
