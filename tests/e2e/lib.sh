#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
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
# How long any wait may last, in seconds: far more than a loaded two-core
# machine needs, so that only something that never happens runs into it.
WAIT_LIMIT=${WAIT_LIMIT:-30}

cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  if [ "$FAILURES" -eq 0 ] && [ -z "${KEEP_SHOTS:-}" ]; then rm -rf "$WORK"; else echo "screenshots kept in $WORK"; fi
}
trap cleanup EXIT

# A home of its own for one start, as variables for env: the game meets it as
# a first start does, and what it keeps (the view choice among its settings)
# reaches no later start.
fresh_home() {
  local home
  home=$(mktemp -d "$WORK/home.XXXXXX")
  echo "HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_CACHE_HOME=$home/.cache"
}

# Runs COMMAND... every 0.1 s until it succeeds; false once TIMEOUT_S seconds
# have passed without.
#   wait_until TIMEOUT_S COMMAND...
wait_until() {
  local limit=$1 started=$SECONDS
  shift
  until "$@"; do
    ((SECONDS - started < limit)) || return 1
    sleep 0.1
  done
}

# Waits for COMMAND... to succeed; what comes next builds on it, so a wait in
# vain ends the test as failed, naming what did not happen ($1).
#   wait_for WHAT COMMAND...
wait_for() {
  local what=$1
  shift
  wait_until "$WAIT_LIMIT" "$@" && return 0
  CHECKS=$((CHECKS + 1))
  FAILURES=$((FAILURES + 1))
  echo "FAIL - waited $WAIT_LIMIT s in vain for $what"
  finish || true
  exit 1
}

# An X server that survives its clients, on a display it picks itself, so
# that tests running side by side never share one.
start_x() {
  Xvfb -displayfd 3 -screen 0 "${SCREEN}x24" -noreset -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  wait_until "$WAIT_LIMIT" x_server_answers && return 0
  echo "no X server could be started" >&2
  exit 1
}
x_server_answers() {
  [ -s "$WORK/display" ] || return 1
  export DISPLAY=":$(head -n 1 "$WORK/display")"
  xdpyinfo >/dev/null 2>&1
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

# Whether the written audio file $1 holds more than a whisper of sound, and
# (wait_loud) waits until it does.
loud() { [ "$(loud_samples "$1")" -gt 1000 ]; }
wait_loud() { wait_until "$WAIT_LIMIT" loud "$1"; }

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

# "Öffnen" and the file name $1 typed into the real file dialog; returns once
# the pattern's round has begun.
open_pattern() {
  local dialog
  click_button sh_Open
  dialog=$(wait_window '^Öffnen$') || { echo "FAIL - no open dialog"; exit 1; }
  focus_window "$dialog"
  xdotool type --delay 30 "$1"
  xdotool key Return
  wait_for "the round of $1 to begin" round_begun
}

game_running() { kill -0 "$GAME_PID" 2>/dev/null; }

# The id of a mapped top-level window whose title matches $1, if there is one.
shown_window() {
  local id
  id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
  [ -n "$id" ] && echo "$id"
}
no_window() { ! shown_window "$1" >/dev/null; }

# Waits until a top-level window whose title matches $1 is mapped; prints its id.
wait_window() { wait_until "$WAIT_LIMIT" shown_window "$1"; }

# Waits until no window whose title matches $1 is mapped any more (a dialog
# answered, a window closed).
wait_gone() { wait_until "$WAIT_LIMIT" no_window "$1"; }

game_ended() { ! game_running; }
wait_exit() { wait_until "$WAIT_LIMIT" game_ended; }

# Without a window manager the keyboard goes where the focus is put; the keys
# that follow reach the window once the X server has moved the focus there.
focus_window() {
  xdotool windowfocus --sync "$1" >/dev/null 2>&1 || xdotool windowfocus "$1" >/dev/null 2>&1 || true
  wait_until "$WAIT_LIMIT" has_focus "$1" || true
}
has_focus() { [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$1" ]; }

# The game's own window (the backdrop behind it has the same title).
game_window() {
  local id
  for id in $(xdotool search --onlyvisible --name '^Kolvex$' 2>/dev/null); do
    if [ "$(xdotool getwindowgeometry "$id" | awk '/Geometry:/ { print $2 }')" = "${WINDOW_WIDTH}x${WINDOW_HEIGHT}" ]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

# The game's window at any size (its own, scaled, filled), as
# "id left,top widthxheight": of the two called Kolvex, the one kept above
# the other as a dialog is (the backdrop is a normal window).
game_window_anywhere() {
  local id
  for id in $(xdotool search --onlyvisible --name '^Kolvex$' 2>/dev/null); do
    xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q DIALOG || continue
    echo "$id $(xdotool getwindowgeometry "$id" | awk '/Position:/ { p = $2 } /Geometry:/ { print p, $2 }')"
    return 0
  done
  return 1
}

# Presses key $2 in window $1, if the window came up at all.
press_in() {
  [ -n "$1" ] || return 0
  focus_window "$1"
  xdotool key "$2"
}

shot() { import -window root "$WORK/$1.png"; }

# The colour of screen pixel ($1, $2) now, as "r,g,b".
screen_pixel() {
  import -window root -crop "1x1+$1+$2" -depth 8 -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:
}

# Whether screen pixel ($1, $2) has the colour $3 now, or has not.
pixel_is() { [ "$(screen_pixel "$1" "$2")" = "$3" ]; }
pixel_is_not() { ! pixel_is "$@"; }

# Waits until screen pixel ($1, $2) has the colour $3, or (wait_pixel_not) a
# colour other than $3.
wait_pixel() { wait_until "$WAIT_LIMIT" pixel_is "$@"; }
wait_pixel_not() { wait_until "$WAIT_LIMIT" pixel_is_not "$@"; }

# A fingerprint of the screen's rectangle "LEFT TOP WIDTH HEIGHT" now.
screen_print() { import -window root -crop "${3}x${4}+$1+$2" -depth 8 rgb:- | md5sum | cut -d' ' -f1; }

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

# Whether the picture Bilder/$2 stands at button $1's top-left corner on the
# screen as the game draws its icons: where the picture is pure black, the
# background picture shows through.
icon_shown() {
  local left top expected="$WORK/icon-$1-$2"
  read -r left top _ _ <<<"$(place "$1")"
  if [ ! -f "$expected.print" ]; then
    identify -format '%w %h' "$GAME_DIR/Bilder/$2" >"$expected.size"
    convert "$GAME_DIR/Bilder/background.bmp" -crop "$(tr ' ' x <"$expected.size")+$left+$top" +repage \
      \( "$GAME_DIR/Bilder/$2" -transparent black \) -composite -alpha off -depth 8 rgb:- | md5sum | cut -d' ' -f1 >"$expected.print"
  fi
  local width height
  read -r width height <"$expected.size"
  [ "$(screen_print $((WX + left)) $((WY + top)) "$width" "$height")" = "$(cat "$expected.print")" ]
}

# The window's first complete frame: the backdrop around it, and the toolbar's
# "Ende" icon, which comes to the screen with the rest of the start screen.
game_drawn() { pixel_is 5 5 "64,0,64" && icon_shown sh_Ende ic_end.bmp; }
wait_game_drawn() { wait_for "the game's first complete frame" game_drawn; }

# A round has begun: its toolbar shows the colour button, which neither the
# start screen nor an ended round shows.
round_begun() { icon_shown sh_color ic_color.bmp; }

# The round's end is on the screen: the printer button in the colour
# button's place, and the congratulation box over the target panel.
round_ended() { icon_shown sh_Printer ic_printer.bmp && message_box_shown; }
message_box_shown() {
  local left top
  read -r left top _ _ <<<"$(place message)"
  pixel_is $((WX + left + 9)) $((WY + top + 100)) "$(picture_pixel "$GAME_DIR/Bilder/msgscrn.bmp" 9 100)"
}

# The designer's toolbar is up: "Fertig" shows.
designer_shown() { icon_shown sh_EFertig ic_ok.bmp; }

# Takes the window above the toolbar, all that a click on the board can
# change, into the raw picture $WORK/$1.rgb.
grab_click_area() {
  local toolbar_top
  read -r _ toolbar_top _ _ <<<"$(place toolbar)"
  import -window root -crop "${WINDOW_WIDTH}x${toolbar_top}+$WX+$WY" -depth 8 "rgb:$WORK/$1.rgb"
}

# Whether the window above the toolbar now differs from the raw picture
# $WORK/$1.rgb anywhere but in the clock's label, which counts on by itself.
click_area_changed() {
  local left top width height
  read -r left top width height <<<"$(place lb_zeit)"
  grab_click_area click-now
  { cmp -l "$WORK/$1.rgb" "$WORK/click-now.rgb" || true; } |
    awk -v row=$((WINDOW_WIDTH * 3)) -v l="$left" -v t="$top" -v w="$width" -v h="$height" '
      { o = $1 - 1; y = int(o / row); x = int((o % row) / 3)
        if (x < l || x >= l + w || y < t || y >= t + h) { found = 1; exit } }
      END { exit !found }'
}

click_window() {
  xdotool mousemove $((WX + $1)) $((WY + $2)) click 1
}

# The middle of a button's hot spot in window pixels, "x y".
button_point() {
  local left top width height
  read -r left top width height <<<"$(place "$1")"
  echo "$((left + width / 2)) $((top + height / 2))"
}
# The key that with Strg acts on a button, as xdotool names it ("o" for sh_Open).
button_key() { awk -v name="$1" '$1 == "button" && $2 == name { print tolower($7) }' "$LAYOUT"; }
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
# Clicks field $1 and waits until the click shows: a painted field, a counter,
# the message box, the red number or the hints.
click_field() {
  grab_click_area click-before
  click_window "$(field_x "$1")" "$(field_y "$1")"
  wait_for "the click on field $1 to show" click_area_changed click-before
}

finish() {
  echo "$((CHECKS - FAILURES)) passed, $FAILURES failed"
  [ "$FAILURES" -eq 0 ]
}
