#!/usr/bin/env bash
# Peak memory (VmHWM) of the built program in its three views, on a
# 1920 x 1080 X server (Xvfb): at its own size, on a desktop scaled to 200 %
# (QT_SCALE_FACTOR=2) and filled ("--vollbild"). Each run starts a fresh
# program folder, opens a pattern of four fields through the real "Öffnen"
# dialog and paints them by keyboard, so the round's pictures and both tunes'
# loading are in the figure; it is read once the figure has stopped growing.
#
#   scripts/measure-views.sh [BUILD_DIR]     (default: build; RUNS=3)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
RUNS=${RUNS:-3}
export GAME_DIR="$build/game" LAYOUT="$build/layout.txt" ZRNC="$build/assets/patterns/zrnc/zrnc" SCREEN=1920x1080
source "$root/tests/e2e/lib.sh"
start_x
unset QT_QPA_PLATFORM QT_SCALE_FACTOR

median() { sort -g | awk '{v[NR]=$1} END {if (NR % 2) print v[(NR+1)/2]; else printf "%.1f\n", (v[NR/2]+v[NR/2+1])/2}'; }
game_windows() { [ "$(xdotool search --onlyvisible --name '^Kolvex$' 2>/dev/null | wc -l)" -ge 2 ]; }
# The game's window: of the two called Kolvex, the one kept above the other as
# a dialog is (the backdrop is a normal window).
game_id() {
  local id
  for id in $(xdotool search --onlyvisible --name '^Kolvex$' 2>/dev/null); do
    xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q DIALOG && { echo "$id"; return 0; }
  done
  return 1
}
hwm() { awk '/VmHWM/ {print $2}' "/proc/$GAME_PID/status"; }
settled() {
  local before
  before=$(hwm)
  sleep 1
  [ "$(hwm)" = "$before" ]
}

# measure NAME ENVIRONMENT... -- ARGUMENTS...
measure() {
  local name=$1 run
  shift
  local environment=() arguments=()
  while [ "$1" != "--" ]; do environment+=("$1"); shift; done
  shift
  arguments=("$@")
  for run in $(seq "$RUNS"); do
    fresh_folder no
    mkdir -p "$WORK/game/Reihen"
    write_four_field_pattern "$WORK/game/Reihen/Vier.zrn"
    rm -rf "$XDG_CONFIG_HOME"
    (cd "$WORK" && exec env "${environment[@]}" SDL_AUDIODRIVER=dummy "$WORK/game/kolvex" "${arguments[@]}" >>"$WORK/game.log" 2>&1) &
    GAME_PID=$!
    wait_for "the $name game's windows" game_windows
    focus_window "$(game_id)"
    xdotool key "ctrl+$(button_key sh_Open)"
    local dialog
    dialog=$(wait_window '^Öffnen$')
    focus_window "$dialog"
    xdotool type --delay 30 "Vier.zrn"
    xdotool key Return
    wait_gone '^Öffnen$'
    focus_window "$(game_id)"
    # Fields 1, 2, 12 and 100, as an ascending round asks for them.
    xdotool key --delay 150 Return Right Return Down Return Right Right Right Right Right Right Right Right \
      Down Down Down Down Down Down Down Down Return
    wait_until "$WAIT_LIMIT" settled || true
    echo "$(($(hwm) / 1024))" >>"$WORK/$name.txt"
    kill "$GAME_PID"
    wait "$GAME_PID" 2>/dev/null || true
    GAME_PID=""
  done
  echo "$name: peak memory $(median <"$WORK/$name.txt") MiB (runs: $(paste -sd' ' "$WORK/$name.txt"))"
}

measure "own size" -- 
measure "scale 2" QT_SCALE_FACTOR=2 --
measure "filled 1920x1080" -- --vollbild
