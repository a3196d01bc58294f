#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game on the screens its filled view is made for: the first complete
# frame and the peak memory of starts at drawing scales 2 and 3, each beside
# the start at its own size on the same screen, and how long F11 takes to
# show the other view. scripts/measure.sh runs this after its own figures;
# it runs alone as well:
#
#   scripts/measure-scales.sh [BUILD_DIR]      (default: build; RUNS=7)
#   GAME=../before/game scripts/measure-scales.sh   (another game folder, as
#   a build's game/ folder, measured with this build's probe)
#
# Every start has a home of its own (HOME and XDG_CONFIG_HOME new), so each
# meets the game as a first start does; the starts of one screen take turns,
# run by run, so that a change in the machine's load touches all alike.
#   - start-up: bench/kolvex_frame_probe, from the start of the program to the
#     first complete frame of the window's region (the whole screen when
#     filled), and VmHWM HOLD_MS (default 3000) after it;
#   - F11: the probe presses F11 through the X server's test extension and
#     times each press to the first complete frame of the other view: the
#     first press (own size to filled), the later ones to filled, and those
#     back to the own size;
#   - growth: VmRSS and VmHWM after the first frame and after 100 presses.
# The summary goes to the terminal and to SUMMARY (default
# /tmp/kolvex-scales-summary.txt).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
RUNS=${RUNS:-7}
HOLD_MS=${HOLD_MS:-3000}
PRESSES=${PRESSES:-100}
probe="$build/bench/kolvex_frame_probe"
empty="$build/bench/kolvex_empty_window"
cmake --build "$build" --target kolvex_frame_probe kolvex_empty_window kolvex_page_touch >/dev/null
GAME=$(cd "${GAME:-$build/game}" && pwd)
for needed in "$GAME/kolvex" "$probe" "$empty"; do
  [ -x "$needed" ] || { echo "missing $needed: build the project first (cmake --build $build)" >&2; exit 1; }
done

export GAME_DIR="$GAME" LAYOUT="$build/layout.txt" ZRNC="$build/assets/patterns/zrnc/zrnc" SCREEN=1920x1080
source "$root/tests/e2e/lib.sh"
export SDL_AUDIODRIVER=dummy
unset QT_QPA_PLATFORM QT_SCALE_FACTOR
summary="$WORK/summary.txt"
log() { echo "$*" | tee -a "$summary" >&2; }
load() { cut -d' ' -f1-3 /proc/loadavg; }
median() { sort -g | awk '{v[NR]=$1} END {if (NR == 0) print "n/a"; else if (NR % 2) print v[(NR+1)/2]; else printf "%.1f\n", (v[NR/2]+v[NR/2+1])/2}'; }
spread() { sort -g | awk 'NR==1{lo=$1} {hi=$1} END {if (NR) printf "%s..%s", lo, hi}'; }
field() { sed -n "s/.*\b$2=\([^ ]*\).*/\1/p" <<<"$1"; }
no_windows_left() { xwininfo -root -children | grep -q '^ *0 children'; }

# The game's folder, copied once: a start that presses no key writes nothing into it.
game="$WORK/game"
mkdir -p "$game"
cp "$GAME_DIR/kolvex" "$GAME_DIR/libkolvex_sound.so" "$game/"
cp -r "$GAME_DIR/Bilder" "$GAME_DIR/Reihen" "$game/"

# The window's region on a screen of WIDTHxHEIGHT for a picture of W x H device
# pixels centred on it: "X,Y,W,H".
centred() {
  local screen_w=${SCREEN%x*} screen_h=${SCREEN#*x}
  echo "$(((screen_w - $1) / 2)),$(((screen_h - $2) / 2)),$1,$2"
}
whole_screen() { echo "0,0,${SCREEN%x*},${SCREEN#*x}"; }

capture() {
  local name region environment arguments program steps=()
  IFS='|' read -r name region environment arguments program <<<"$1"
  shift
  local key_picture
  for key_picture in "$@"; do steps+=(--step "$key_picture"); done
  env $(fresh_home) $environment "$probe" --region "$region" --capture "$WORK/$name.ppm" --settle 5000 \
    "${steps[@]}" -- "${program:-$game/kolvex}" $arguments >/dev/null 2>&1 || log "$name: no reference picture"
  wait_until "$WAIT_LIMIT" no_windows_left || true
}
# One timed start: time_start NAME REGION ENVIRONMENT ARGUMENTS PROGRAM
time_start() {
  local name=$1 region=$2 environment=$3 arguments=$4 program=${5:-$game/kolvex} out
  out=$(env $(fresh_home) $environment "$probe" --region "$region" --reference "$WORK/$name.ppm" \
    --hold "$HOLD_MS" -- "$program" $arguments 2>/dev/null) || log "$name: not every frame came ($out)"
  echo "$name $out" >>"$WORK/probe.log"
  wait_until "$WAIT_LIMIT" no_windows_left || true
  echo "$out"
}

# measure_screen SCREEN ROWS... where a row is "NAME|REGION|ENVIRONMENT|ARGUMENTS[|PROGRAM]"
# (the game unless PROGRAM is given); the first row is the own-size start the
# others are compared with.
measure_screen() {
  SCREEN=$1
  shift
  [ -n "$XVFB_PID" ] && { kill "$XVFB_PID"; wait "$XVFB_PID" 2>/dev/null || true; XVFB_PID=""; }
  start_x
  xdotool mousemove 0 0
  local row name region environment arguments run out
  for row in "$@"; do capture "$row"; done
  for run in $(seq "$RUNS"); do
    for row in "$@"; do
      IFS='|' read -r name region environment arguments program <<<"$row"
      out=$(time_start "$name" "$region" "$environment" "$arguments" "$program")
      echo "$(field "$out" first_frame_ms) $(($(field "$out" hwm_kib) / 1024))" >>"$WORK/$SCREEN-$name.txt"
    done
  done
  local own_ms own_mib
  IFS='|' read -r name _ <<<"$1"
  own_ms=$(cut -d' ' -f1 "$WORK/$SCREEN-$name.txt" | median)
  own_mib=$(cut -d' ' -f2 "$WORK/$SCREEN-$name.txt" | median)
  log "screen $SCREEN ($RUNS starts each, in turn; first frame ms median (range), ratio to the first row; VmHWM MiB $HOLD_MS ms after it, ratio):"
  for row in "$@"; do
    IFS='|' read -r name _ environment arguments _ <<<"$row"
    local ms mib
    ms=$(cut -d' ' -f1 "$WORK/$SCREEN-$name.txt" | median)
    mib=$(cut -d' ' -f2 "$WORK/$SCREEN-$name.txt" | median)
    log "  $(printf '%-28s' "$name${environment:+ $environment}${arguments:+ $arguments}") $ms ($(cut -d' ' -f1 "$WORK/$SCREEN-$name.txt" | spread)) x$(awk -v a="$ms" -v b="$own_ms" 'BEGIN {printf "%.2f", a / b}')   $mib MiB ($(cut -d' ' -f2 "$WORK/$SCREEN-$name.txt" | spread)) x$(awk -v a="$mib" -v b="$own_mib" 'BEGIN {printf "%.2f", a / b}')"
  done
  log "  load after: $(load)"
}

# measure_f11 NAME ENVIRONMENT [PROGRAM]: starts at its own size on the whole
# screen's region, then F11 to filled and back, three times, RUNS times; the
# game unless PROGRAM is given.
measure_f11() {
  local name=$1 environment=$2 program=${3:-$game/kolvex} region run out times
  region=$(whole_screen)
  env $(fresh_home) $environment "$probe" --region "$region" --capture "$WORK/$name-own.ppm" --settle 5000 \
    --step "F11=$WORK/$name-filled.ppm" --step "F11=$WORK/$name-own-again.ppm" -- "$program" >/dev/null 2>&1 ||
    log "$name: no reference pictures"
  wait_until "$WAIT_LIMIT" no_windows_left || true
  cmp -s "$WORK/$name-own.ppm" "$WORK/$name-own-again.ppm" || log "$name: the own size looks different after F11 twice"
  cmp -s "$WORK/$name-own.ppm" "$WORK/$name-filled.ppm" && log "$name: F11 changed nothing on the screen"
  : >"$WORK/$name-first.txt"
  : >"$WORK/$name-later.txt"
  : >"$WORK/$name-back.txt"
  : >"$WORK/$name-hwm.txt"
  for run in $(seq "$RUNS"); do
    out=$(env $(fresh_home) $environment "$probe" --region "$region" --reference "$WORK/$name-own.ppm" \
      --step "F11=$WORK/$name-filled.ppm" --step "F11=$WORK/$name-own.ppm" --cycles 3 --hold "$HOLD_MS" \
      -- "$program" 2>/dev/null) || log "$name run $run: not every frame came ($out)"
    echo "$name $out" >>"$WORK/probe.log"
    wait_until "$WAIT_LIMIT" no_windows_left || true
    # Presses 1, 3 and 5 fill the screen, 2, 4 and 6 give the own size back.
    times=$(field "$out" steps_ms)
    cut -d, -f1 <<<"$times" >>"$WORK/$name-first.txt"
    cut -d, -f3,5 <<<"$times" | tr ',' '\n' >>"$WORK/$name-later.txt"
    cut -d, -f2,4,6 <<<"$times" | tr ',' '\n' >>"$WORK/$name-back.txt"
    echo "$(($(field "$out" end_hwm_kib) / 1024))" >>"$WORK/$name-hwm.txt"
  done
  log "  $(printf '%-28s' "$name${environment:+ $environment}") to filled: first press $(median <"$WORK/$name-first.txt") ms ($(spread <"$WORK/$name-first.txt")), later $(median <"$WORK/$name-later.txt") ms ($(spread <"$WORK/$name-later.txt")); back to the own size $(median <"$WORK/$name-back.txt") ms ($(spread <"$WORK/$name-back.txt")); VmHWM after six $(median <"$WORK/$name-hwm.txt") MiB"
}

# growth NAME ENVIRONMENT: memory after the first frame and after PRESSES presses of F11.
growth() {
  local name=$1 environment=$2 out
  out=$(env $(fresh_home) $environment "$probe" --region "$(whole_screen)" --reference "$WORK/$name-own.ppm" \
    --step "F11=$WORK/$name-filled.ppm" --step "F11=$WORK/$name-own.ppm" --cycles $((PRESSES / 2)) \
    --hold "$HOLD_MS" --timeout 60000 -- "$game/kolvex" 2>/dev/null) || log "$name growth: not every frame came"
  echo "$name growth $out" >>"$WORK/probe.log"
  wait_until "$WAIT_LIMIT" no_windows_left || true
  log "  $(printf '%-28s' "$name${environment:+ $environment}") over $PRESSES presses of F11: VmRSS $(($(field "$out" rss_kib) / 1024)) -> $(($(field "$out" end_rss_kib) / 1024)) MiB, VmHWM $(($(field "$out" hwm_kib) / 1024)) -> $(($(field "$out" end_hwm_kib) / 1024)) MiB"
}

log "== Kolvex on large screens $(date -u +%FT%TZ)"
log "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'); build: $build; load before: $(load)"
# What every new frame and picture of these sizes is made of: new memory.
log "first touch of memory here (bench/PageTouch.cpp):"
"$build/bench/kolvex_page_touch" | sed 's/^/  /' | tee -a "$summary" >&2

SCREEN=1920x1080
# Each screen also times the empty Qt window (bench/EmptyWindow.cpp) of the
# same sizes: what showing that many pixels costs any Qt program here.
measure_screen 1920x1080 \
  "own size|$(centred 800 600)||" \
  "filled|$(whole_screen)||--vollbild" \
  "empty window|$(centred 800 600)|||$empty" \
  "empty window, filled size|$(whole_screen)||--filled|$empty"
log "F11 on 1920x1080 (own size to filled and back, three times; $RUNS starts):"
measure_f11 f11-1080 ""

SCREEN=3840x2160
measure_screen 3840x2160 \
  "own size|$(centred 800 600)||" \
  "filled|$(whole_screen)||--vollbild" \
  "scale 2|$(centred 1600 1200)|QT_SCALE_FACTOR=2|" \
  "scale 3|$(centred 2400 1800)|QT_SCALE_FACTOR=3|" \
  "empty window|$(centred 800 600)|||$empty" \
  "empty window, filled size|$(whole_screen)||--filled|$empty" \
  "empty window, scale 2|$(centred 1600 1200)|QT_SCALE_FACTOR=2||$empty" \
  "empty window, scale 3|$(centred 2400 1800)|QT_SCALE_FACTOR=3||$empty"
log "F11 on 3840x2160 (own size to filled and back, three times; $RUNS starts):"
measure_f11 f11-2160 ""
# The empty window switched between the same two sizes: what showing a frame
# of the other size costs any Qt program here.
measure_f11 f11-2160-empty-window "" "$empty"
measure_f11 f11-2160-x2 "QT_SCALE_FACTOR=2"
growth f11-2160-x2 "QT_SCALE_FACTOR=2"
log "  load after: $(load)"
cp "$summary" "${SUMMARY:-/tmp/kolvex-scales-summary.txt}"
