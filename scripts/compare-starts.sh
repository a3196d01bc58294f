#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Compares the first frame of two builds of the game, started in turn on one
# X server, pair by pair: what a start-up mechanism gains is the difference
# between the program with it and the program without it, and alternating
# the two lets a change in the machine's load touch both alike.
#
#   scripts/compare-starts.sh GAME_FOLDER_A GAME_FOLDER_B
#   PAIRS=12 ENV_B="SOME_VARIABLE=1" scripts/compare-starts.sh build/game build/game
#   SCREEN=3840x2160 ARGS=--vollbild REGION=0,0,3840,2160 scripts/compare-starts.sh A B
#
# A game folder is a build's game/ folder (or an installed portable folder).
# ENV_A and ENV_B give each side environment variables of its own. Prints
# each pair's first frames in ms and B - A, then the median of B - A and its
# interquartile range: a positive median larger than the range means A starts
# faster than B beyond the noise. The empty Qt window of the first build is
# timed in every pair too, for the same-run ratio of each side. SCREEN sizes
# the X server (1024x768 by default), ARGS are given to both games (the filled
# view: "--vollbild") and REGION (X,Y,W,H) is what is compared: by default the
# window at its own size, centred. With KEY (for example KEY=F11) a pair times
# that key instead, pressed once the first frame is complete, to the first
# complete frame it brings (the region is then best the whole screen); the
# empty window, which has no key, is left out.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
[ $# -eq 2 ] || { sed -n '2,15p' "${BASH_SOURCE[0]}" >&2; exit 2; }
folder_a=$(cd "$1" && pwd)
folder_b=$(cd "$2" && pwd)
build=$(cd "$folder_a/.." && pwd)
[ -x "$build/bench/kolvex_frame_probe" ] || build="$root/build"
# The measuring programs are built only when asked for.
cmake --build "$build" --target kolvex_empty_window kolvex_frame_probe >/dev/null
PAIRS=${PAIRS:-10}
probe="$build/bench/kolvex_frame_probe"
empty="$build/bench/kolvex_empty_window"
for needed in "$folder_a/kolvex" "$folder_b/kolvex" "$probe" "$empty"; do
  [ -x "$needed" ] || { echo "missing $needed: build the project first" >&2; exit 1; }
done

export GAME_DIR="$folder_a" LAYOUT="${LAYOUT:-$root/build/layout.txt}" ZRNC="${ZRNC:-$root/build/assets/patterns/zrnc/zrnc}"
source "$root/tests/e2e/lib.sh"
export SDL_AUDIODRIVER=dummy
start_x
unset QT_QPA_PLATFORM
xdotool mousemove 0 0
region=${REGION:-"$WX,$WY,$WINDOW_WIDTH,$WINDOW_HEIGHT"}
read -r -a arguments <<<"${ARGS:-}"

# A fresh copy of a game folder: default settings, no game of an earlier start
# in it. Every start has a home of its own as well (fresh_home).
copy_game() {
  local dir="$WORK/$1"
  mkdir -p "$dir"
  cp "$2/kolvex" "$2/libkolvex_sound.so" "$dir/"
  cp -r "$2/Bilder" "$2/Reihen" "$dir/"
  echo "$dir"
}
no_windows_left() { xwininfo -root -children | grep -q '^ *0 children'; }
frame_ms() { sed -n 's/.*first_frame_ms=\([^ ]*\).*/\1/p'; }
key_ms() { sed -n 's/.*steps_ms=\([^ ,]*\).*/\1/p'; }
# The probe's step for KEY on side A or B: the key and the picture it brings.
key_step() { [ -n "${KEY:-}" ] && echo "--step" "$KEY=$WORK/$1-key.ppm"; }
# One timed start: time_start SIDE ENV COMMAND... (SIDE a, b or empty)
time_start() {
  local side=$1 environment=$2 ms
  shift 2
  if [ -n "${KEY:-}" ]; then
    [ "$side" = empty ] && { echo nan; return; }
    ms=$(env $(fresh_home) $environment "$probe" --region "$region" --reference "$WORK/$side.ppm" $(key_step "$side") -- "$@" 2>/dev/null | key_ms)
  else
    ms=$(env $(fresh_home) $environment "$probe" --region "$region" --reference "$WORK/$side.ppm" -- "$@" 2>/dev/null | frame_ms)
  fi
  wait_until "$WAIT_LIMIT" no_windows_left || true
  echo "${ms:-nan}"
}

# The settled window of each side, the reference its first frame is compared
# with, and the picture its key brings.
env $(fresh_home) ${ENV_A:-} "$probe" --region "$region" --capture "$WORK/a.ppm" --settle 4000 $(key_step a) -- "$(copy_game ref-a "$folder_a")/kolvex" "${arguments[@]}" >/dev/null 2>&1
env $(fresh_home) ${ENV_B:-} "$probe" --region "$region" --capture "$WORK/b.ppm" --settle 4000 $(key_step b) -- "$(copy_game ref-b "$folder_b")/kolvex" "${arguments[@]}" >/dev/null 2>&1
"$probe" --region "$region" --capture "$WORK/empty.ppm" --settle 2000 -- "$empty" >/dev/null 2>&1
[ -z "${KEY:-}" ] || cmp -s "$WORK/a-key.ppm" "$WORK/b-key.ppm" || echo "note: the two pictures after $KEY differ" >&2
cmp -s "$WORK/a.ppm" "$WORK/b.ppm" || echo "note: the two settled windows differ" >&2
for pair in $(seq "$PAIRS"); do
  copy_game "a-$pair" "$folder_a" >/dev/null
  copy_game "b-$pair" "$folder_b" >/dev/null
done
sync
wait_until "$WAIT_LIMIT" no_windows_left || true

echo "pair a_ms b_ms empty_ms b_minus_a_ms"
for pair in $(seq "$PAIRS"); do
  # Which side starts first changes from pair to pair.
  if ((pair % 2)); then
    a=$(time_start a "${ENV_A:-}" "$WORK/a-$pair/kolvex" "${arguments[@]}")
    b=$(time_start b "${ENV_B:-}" "$WORK/b-$pair/kolvex" "${arguments[@]}")
  else
    b=$(time_start b "${ENV_B:-}" "$WORK/b-$pair/kolvex" "${arguments[@]}")
    a=$(time_start a "${ENV_A:-}" "$WORK/a-$pair/kolvex" "${arguments[@]}")
  fi
  e=$(time_start empty "" "$empty")
  echo "$pair $a $b $e $(awk -v a="$a" -v b="$b" 'BEGIN {printf "%.1f", b - a}')"
done | tee "$WORK/pairs.txt"

# Medians and quartiles by linear interpolation between the sorted values.
quantile() { sort -g | awk -v q="$1" '{v[NR]=$1} END {p=1+(NR-1)*q; i=int(p); f=p-i; printf "%.1f", (i<NR) ? v[i]+f*(v[i+1]-v[i]) : v[i]}'; }
values_in_column() { awk -v c="$1" '$c != "nan" && $c !~ /[a-z]/ {print $c}' "$WORK/pairs.txt"; }
median_a=$(values_in_column 2 | quantile 0.5)
median_b=$(values_in_column 3 | quantile 0.5)
median_e=$(values_in_column 4 | quantile 0.5)
q1=$(values_in_column 5 | quantile 0.25)
q3=$(values_in_column 5 | quantile 0.75)
if [ -n "${KEY:-}" ]; then
  echo "median $KEY to its complete frame: A $median_a ms, B $median_b ms"
else
  echo "median first frame: A $median_a ms, B $median_b ms, empty window $median_e ms;" \
    "ratio to the empty window: A $(awk -v x="$median_a" -v e="$median_e" 'BEGIN {printf "%.3f", x / e}')," \
    "B $(awk -v x="$median_b" -v e="$median_e" 'BEGIN {printf "%.3f", x / e}')"
fi
echo "B - A: median $(values_in_column 5 | quantile 0.5) ms, interquartile range $q1..$q3 ($(awk -v a="$q1" -v b="$q3" 'BEGIN {printf "%.1f", b - a}') ms)"
