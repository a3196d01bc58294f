#!/usr/bin/env bash
# Shared steps for the desktop end-to-end tests: a real X server (Xvfb), the
# built program in a fresh copy of its folder, real clicks with xdotool and
# screenshots read pixel by pixel with ImageMagick.
set -euo pipefail

GAME_DIR=${GAME_DIR:?GAME_DIR must name the built game folder}
# The screen's places as the game's layout table states them, written by the
# build (kolvex_layout), and the project's pattern tool.
LAYOUT=${LAYOUT:-$GAME_DIR/../layout.txt}
ZRNC=${ZRNC:-$GAME_DIR/../assets/patterns/zrnc/zrnc}
for needed in "$LAYOUT" "$ZRNC"; do
  [ -e "$needed" ] || { echo "missing $needed: build the project first" >&2; exit 1; }
done
# The X server's screen; the game's window sits centred on it.
SCREEN=${SCREEN:-1024x768}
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
  Xvfb -displayfd 3 -screen 0 "${SCREEN}x24" -noreset -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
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

# A pattern of four fields (1, 2, 12, 100) in red, made into $1 by the
# project's pattern tool. In ascending order the game asks 1, 2, 12, 100.
write_four_field_pattern() {
  printf '%s\n' "color: 255 0 0" "##........" ".#........" ".........." ".........." ".........." \
    ".........." ".........." ".........." ".........." ".........#" >"$WORK/four-fields.txt"
  "$ZRNC" "$WORK/four-fields.txt" "$1"
}

# The fields of the pattern file $1 in the order an ascending round asks for
# them: "number column row" lines.
pattern_fields() { "$ZRNC" --fields "$1"; }

# "Öffnen" and the file name $1 typed into the real file dialog.
open_pattern() {
  local dialog
  click_button sh_Open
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

# A place of the layout: "left top width height" in window pixels, for
# "window", "board", "message", "toolbar", a hot spot's name ("sh_Open") or
# a counter label's ("lb_zeit"); "cell" and "square" give one number.
place() {
  awk -v name="$1" '$1 == "button" && $2 == name { print $3, $4, $5, $6; found = 1; exit }
    $1 == name { $1 = ""; sub(/^ /, ""); print; found = 1; exit }
    END { exit !found }' "$LAYOUT" || { echo "no place '$1' in $LAYOUT" >&2; return 1; }
}

# Where the window's top-left corner lies on the screen: centred on it.
read -r _ _ WINDOW_WIDTH WINDOW_HEIGHT <<<"$(place window)"
WX=$(((${SCREEN%x*} - WINDOW_WIDTH) / 2))
WY=$(((${SCREEN#*x} - WINDOW_HEIGHT) / 2))
read -r BOARD_LEFT BOARD_TOP _ _ <<<"$(place board)"
CELL=$(place cell)

click_window() {
  xdotool mousemove $((WX + $1)) $((WY + $2)) click 1
}

# The middle of a button's hot spot in window pixels, "x y".
button_point() {
  local left top width height
  read -r left top width height <<<"$(place "$1")"
  echo "$((left + width / 2)) $((top + height / 2))"
}
click_button() {
  local x y
  read -r x y <<<"$(button_point "$1")"
  click_window "$x" "$y"
}
# Rests the pointer on a button, as a hand does before a click.
hover_button() {
  local x y
  read -r x y <<<"$(button_point "$1")"
  xdotool mousemove $((WX + x)) $((WY + y))
}

# Window coordinates of a field's square, away from its number.
field_x() { echo $((BOARD_LEFT + CELL * (($1 - 1) % 10) + 10)); }
field_y() { echo $((BOARD_TOP + CELL * (($1 - 1) / 10) + 32)); }
click_field() { click_window "$(field_x "$1")" "$(field_y "$1")"; sleep 0.4; }

finish() {
  echo "$((CHECKS - FAILURES)) passed, $FAILURES failed"
  [ "$FAILURES" -eq 0 ]
}
