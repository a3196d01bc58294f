#!/usr/bin/env bash
# Shared steps for the desktop end-to-end tests: a real X server (Xvfb), the
# built program in a fresh copy of its folder, real clicks with xdotool and
# screenshots read pixel by pixel with ImageMagick.
set -euo pipefail

GAME_DIR=${GAME_DIR:?GAME_DIR must name the built game folder}
WORK=$(mktemp -d /tmp/kolvex-e2e.XXXXXX)
# Qt's file dialogs remember folders and column widths per user: every run
# meets them as a new user does, and leaves the tester's own alone.
export XDG_CONFIG_HOME="$WORK/config"
XVFB_PID=""
GAME_PID=""
FAILURES=0
CHECKS=0

cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  if [ "$FAILURES" -eq 0 ] && [ -z "${KEEP_SHOTS:-}" ]; then rm -rf "$WORK"; else echo "screenshots kept in $WORK"; fi
}
trap cleanup EXIT

# An X server that survives its clients, on a display it picks itself, so
# that tests running side by side never share one.
start_x() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do
    if [ -s "$WORK/display" ]; then
      export DISPLAY=":$(head -n 1 "$WORK/display")"
      xdpyinfo >/dev/null 2>&1 && return 0
    fi
    sleep 0.1
  done
  echo "no X server could be started" >&2
  exit 1
}

# A fresh program folder: the program and its pictures; patterns only if asked.
fresh_folder() {
  local with_patterns=${1:-yes}
  rm -rf "$WORK/game"
  mkdir -p "$WORK/game"
  cp "$GAME_DIR/kolvex" "$GAME_DIR/libkolvex_sound.so" "$WORK/game/"
  cp -r "$GAME_DIR/Bilder" "$WORK/game/"
  if [ "$with_patterns" = yes ]; then cp -r "$GAME_DIR/Reihen" "$WORK/game/"; fi
}

# Sound goes nowhere, or with GAME_AUDIO=FILE into FILE (SDL's disk driver,
# 16-bit stereo samples at 44.1 kHz).
start_game() {
  if [ -n "${GAME_AUDIO:-}" ]; then
    (cd "$WORK" && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$GAME_AUDIO" exec "$WORK/game/kolvex" >"$WORK/game.log" 2>&1) &
  else
    (cd "$WORK" && SDL_AUDIODRIVER=dummy exec "$WORK/game/kolvex" >"$WORK/game.log" 2>&1) &
  fi
  GAME_PID=$!
}

# How many samples in the written audio file $1 are louder than a whisper.
loud_samples() {
  [ -f "$1" ] || { echo 0; return; }
  od -An -td2 -v "$1" | awk '{for (i = 1; i <= NF; i++) if ($i > 1000 || $i < -1000) n++} END {print n + 0}'
}

# Waits until the written audio file $1 holds more than a whisper of sound.
wait_loud() {
  for _ in $(seq 100); do
    [ "$(loud_samples "$1")" -gt 1000 ] && return 0
    sleep 0.1
  done
  return 1
}

# A pattern of four fields (1, 2, 12, 100) in red, written byte by byte into
# $1: 28 reserved bytes, the colour (red in the lowest byte), then 100 cells
# column by column (cell = column * 10 + row). In ascending order the game
# asks 1, 2, 12, 100.
write_four_field_pattern() {
  local file=$1 cells
  cells=$(printf '0%.0s ' $(seq 100))
  read -r -a cell <<<"$cells"
  for index in 0 10 11 99; do cell[$index]=1; done
  {
    head -c 28 /dev/zero
    printf '\377\000\000\000'
    for value in "${cell[@]}"; do printf "\\$(printf '%03o' "$value")"; done
  } >"$file"
}

# "Öffnen" and the file name $1 typed into the real file dialog.
open_pattern() {
  local dialog
  click_window 300 545
  dialog=$(wait_window '^Öffnen$') || { echo "FAIL - no open dialog"; exit 1; }
  focus_window "$dialog"
  xdotool type --delay 30 "$1"
  xdotool key Return
}

game_running() { kill -0 "$GAME_PID" 2>/dev/null; }

# Waits until a top-level window whose title matches $1 is mapped; prints its id.
wait_window() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  return 1
}

wait_exit() {
  for _ in $(seq 100); do
    game_running || return 0
    sleep 0.1
  done
  return 1
}

# Without a window manager the keyboard goes where the focus is put.
focus_window() {
  xdotool windowfocus --sync "$1" >/dev/null 2>&1 || xdotool windowfocus "$1" >/dev/null 2>&1 || true
  sleep 0.2
}

# Presses key $2 in window $1, if the window came up at all.
press_in() {
  [ -n "$1" ] || return 0
  focus_window "$1"
  xdotool key "$2"
}

shot() { import -window root "$WORK/$1.png"; }

# The colour of a pixel of a screenshot as "r,g,b".
pixel() {
  convert "$WORK/$1.png" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# The colour of a pixel of one of the game's pictures.
picture_pixel() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

check() {
  local what=$1 expected=$2 actual=$3
  CHECKS=$((CHECKS + 1))
  if [ "$expected" = "$actual" ]; then
    echo "ok   - $what"
  else
    echo "FAIL - $what: expected $expected, got $actual"
    FAILURES=$((FAILURES + 1))
  fi
}

check_true() {
  local what=$1
  shift
  CHECKS=$((CHECKS + 1))
  if "$@"; then echo "ok   - $what"; else echo "FAIL - $what"; FAILURES=$((FAILURES + 1)); fi
}

# Window coordinates: the game's 800 x 600 window sits centred on 1024 x 768.
WX=112
WY=84
click_window() {
  xdotool mousemove $((WX + $1)) $((WY + $2)) click 1
}

# Window coordinates of a field's square, away from its number.
field_x() { echo $((342 + 40 * (($1 - 1) % 10) + 8)); }
field_y() { echo $((62 + 40 * (($1 - 1) / 10) + 30)); }
click_field() { click_window "$(field_x "$1")" "$(field_y "$1")"; sleep 0.4; }

finish() {
  echo "$((CHECKS - FAILURES)) passed, $FAILURES failed"
  [ "$FAILURES" -eq 0 ]
}
