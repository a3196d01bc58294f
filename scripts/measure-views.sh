#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Peak memory (VmHWM) of the built program in its three views, on a
# 1920 x 1080 X server (Xvfb): at its own size, on a desktop scaled to 200 %
# (QT_SCALE_FACTOR=2) and filled ("--vollbild"). Each run starts a fresh
# program folder, opens a pattern of four fields through the real "Öffnen"
# dialog and paints them with clicks at their places, so the round's pictures
# and both tunes' loading are in the figure; it is read once the last field
# shows painted.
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
game_id() { game_window_anywhere | cut -d' ' -f1; }
game_shown() { game_window_anywhere >/dev/null; }
hwm() { awk '/VmHWM/ {print $2}' "/proc/$GAME_PID/status"; }
# Where field $1 shows on the screen, "x y", wherever and however large the
# game's picture is shown: as high as its window, or as wide where that is
# narrower, centred in it.
field_on_screen() {
  local left top width height
  read -r _ left top width height <<<"$(game_window_anywhere | tr ',x' '  ')"
  awk -v l="$left" -v t="$top" -v w="$width" -v h="$height" -v fx="$(field_x "$1")" -v fy="$(field_y "$1")" \
    'BEGIN { f = h / 600; if (w / 800 < f) f = w / 800
      printf "%d %d\n", l + (w - 800 * f) / 2 + fx * f, t + (h - 600 * f) / 2 + fy * f }'
}
field_painted() {
  local x y
  read -r x y <<<"$(field_on_screen "$1")"
  pixel_is "$x" "$y" "255,0,0"
}
# Clicks field $1 until it shows painted: a click while the game pauses
# after the previous field is dropped, as a child's is.
paint_field() {
  local x y attempt
  read -r x y <<<"$(field_on_screen "$1")"
  for attempt in 1 2 3 4 5; do
    xdotool mousemove "$x" "$y" click 1
    wait_until 3 field_painted "$1" && return 0
  done
  echo "field $1 was not painted" >&2
  return 1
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
    wait_for "the $name game's window" game_shown
    focus_window "$(game_id)"
    xdotool key "ctrl+$(button_key sh_Open)"
    local dialog
    dialog=$(wait_window '^Öffnen$')
    focus_window "$dialog"
    xdotool type --delay 30 "Vier.zrn"
    xdotool key Return
    wait_gone '^Öffnen$'
    # The round has begun once field 1 can be painted. Fields 1, 2, 12 and
    # 100, as an ascending round asks for them; the last one ends it.
    local field
    for field in 1 2 12 100; do paint_field "$field"; done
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
