#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the built program as a child meets it, on a real X server (Xvfb),
# and runs the benchmarks; docs/PERFORMANCE.md explains the figures.
#
#   scripts/measure.sh [BUILD_DIR]       (default: build)
#   RUNS=7 CPU_SECONDS=20 scripts/measure.sh /work/build-perf
#   (SKIP_BENCH=1 leaves out the benchmarks; SUMMARY=FILE names the summary file;
#   SCREEN=1920x1080 measures on a larger screen than the default 1024x768;
#   SKIP_SCALES=1 leaves out the large screens of scripts/measure-scales.sh,
#   ONLY_SCALES=1 measures nothing else)
#
# Each figure is the median of RUNS runs:
#   - start-up: from the start of the program to its first complete frame on
#     screen (bench/kolvex_frame_probe compares the window's region with a
#     picture of the settled window), for the game and, in the same run, for
#     an empty 800 x 600 Qt window (the floor) and for the same window with one
#     word written on it (what a first text costs any Qt program);
#   - processor use while a round waits for a click with its clock running: a
#     pattern opened through the real "Öffnen" dialog, one release on the board,
#     then, once the start tune has ended, the process's processor ticks over
#     CPU_SECONDS from /proc/PID/stat;
#   - peak memory (VmHWM) of that process, after the round was played to its
#     end and started again ("Noch einmal"), so both tunes have been loaded.
#   - processor use while a game whose sound was left off waits on its start
#     screen, from one second after its window showed (SILENT_SECONDS, default
#     CPU_SECONDS), and that its audio device stayed closed (nothing written);
# Sound goes to SDL's dummy driver for repeatability; one more run with the
# disk driver does the real audio work (FluidSynth included) for memory.
# Then the benchmarks, on Qt's offscreen platform and on the X server, and
# last the starts and F11 on 1920 x 1080 and 3840 x 2160 screens at drawing
# scales 2 and 3 (scripts/measure-scales.sh, with RUNS of at least 7).
set -euo pipefail

if [ -n "${ONLY_SCALES:-}" ]; then
  RUNS=$((${RUNS:-7} < 7 ? 7 : ${RUNS:-7})) exec bash "$(dirname "${BASH_SOURCE[0]}")/measure-scales.sh" "$@"
fi

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
RUNS=${RUNS:-5}
CPU_SECONDS=${CPU_SECONDS:-20}
BENCH_REPETITIONS=${BENCH_REPETITIONS:-5}
SCREEN=${SCREEN:-1024x768}
[[ "$SCREEN" =~ ^([0-9]+)x([0-9]+)$ ]] && ((BASH_REMATCH[1] >= 800 && BASH_REMATCH[2] >= 600)) ||
  { echo "SCREEN must be WIDTHxHEIGHT, at least 800x600, not '$SCREEN'" >&2; exit 1; }
probe="$build/bench/kolvex_frame_probe"
empty="$build/bench/kolvex_empty_window"
bench="$build/bench/kolvex_bench"
# The measuring programs are built only when asked for.
cmake --build "$build" --target kolvex_bench kolvex_empty_window kolvex_frame_probe >/dev/null
for needed in "$build/game/kolvex" "$probe" "$empty" "$bench"; do
  [ -x "$needed" ] || { echo "missing $needed: build the project first (cmake --build $build)" >&2; exit 1; }
done
for tool in Xvfb xdotool xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "missing $tool (see scripts/packages.txt)" >&2; exit 1; }
done

# The X server, the program's folders, the layout's places and the clicks are
# the end-to-end tests' own.
export GAME_DIR="$build/game" LAYOUT="$build/layout.txt" ZRNC="$build/assets/patterns/zrnc/zrnc" SCREEN
source "$root/tests/e2e/lib.sh"
work=$WORK
game_dir=$GAME_DIR

log() { echo "$*" | tee -a "$work/summary.txt" >&2; }
load() { cut -d' ' -f1-3 /proc/loadavg; }

median() { sort -g | awk '{v[NR]=$1} END {if (NR == 0) print "n/a"; else if (NR % 2) print v[(NR+1)/2]; else printf "%.2f\n", (v[NR/2]+v[NR/2+1])/2}'; }
spread() { sort -g | awk 'NR==1{lo=$1} {hi=$1} END {if (NR) printf "%s..%s", lo, hi}'; }

start_x
unset QT_QPA_PLATFORM
xdotool mousemove 0 0
region="$WX,$WY,$WINDOW_WIDTH,$WINDOW_HEIGHT"

# A fresh copy of the program folder for every run: default settings, and no
# game of an earlier run in the same folder.
fresh_game() {
  local dir="$work/game-$1"
  rm -rf "$dir"
  mkdir -p "$dir"
  cp "$game_dir/kolvex" "$game_dir/libkolvex_sound.so" "$dir/"
  cp -r "$game_dir/Bilder" "$game_dir/Reihen" "$dir/"
  echo "$dir"
}

# Processor ticks (user + system) of a process so far.
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# The value of key=value in a line of the probe's output.
field() { sed -n "s/.*\b$2=\([^ ]*\).*/\1/p" <<<"$1"; }

log "== Kolvex measurements $(date -u +%FT%TZ)"
log "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(awk '/MemTotal/ {printf "%.1f GiB", $2/1048576}' /proc/meminfo)"
log "build: $build, runs: $RUNS, screen: $SCREEN, load before: $(load)"

# ---- start-up -----------------------------------------------------------------
# Every run gets its folder before the runs begin, so no copying competes with
# a start; the probe reads the screen only once the program has mapped a window.
export SDL_AUDIODRIVER=dummy
"$probe" --region "$region" --capture "$work/game.ppm" --settle 4000 -- "$(fresh_game ref)/kolvex" >/dev/null 2>&1
"$probe" --region "$region" --capture "$work/empty.ppm" --settle 2000 -- "$empty" >/dev/null 2>&1
"$probe" --region "$region" --capture "$work/caption.ppm" --settle 2000 -- "$empty" --caption >/dev/null 2>&1
for run in $(seq "$RUNS"); do fresh_game "$run" >/dev/null; done
sync
# A second of rest after the copying, so that the timed starts begin on a quiet machine.
sleep 1
: >"$work/startup-game.txt"
: >"$work/startup-empty.txt"
: >"$work/startup-caption.txt"
# Whether the X server has taken away every window of the programs before.
no_windows_left() { xwininfo -root -children | grep -q '^ *0 children'; }
# One start of a program, timed by the probe against its reference picture:
#   time_first_frame NAME RUN COMMAND...   (appends to startup-NAME.txt)
# The probe has ended and reaped the program; the next start waits until the
# X server has removed its windows too, so that it meets an empty screen.
time_first_frame() {
  local name=$1 run=$2 out
  shift 2
  out=$("$probe" --region "$region" --reference "$work/$name.ppm" -- "$@" 2>/dev/null) ||
    log "$name run $run: no complete frame ($out)"
  echo "$name $out" >>"$work/startup.log"
  field "$out" first_frame_ms >>"$work/startup-$name.txt"
  wait_until "$WAIT_LIMIT" no_windows_left || log "$name run $run: windows left behind"
}
for run in $(seq "$RUNS"); do
  # Alternating, so that a change in the machine's load touches all alike.
  time_first_frame game "$run" "$work/game-$run/kolvex"
  time_first_frame empty "$run" "$empty"
  time_first_frame caption "$run" "$empty" --caption
done
game_start=$(median <"$work/startup-game.txt")
empty_start=$(median <"$work/startup-empty.txt")
log "start-up to first complete frame (ms): game median $game_start ($(spread <"$work/startup-game.txt")),"
log "  empty Qt window median $empty_start ($(spread <"$work/startup-empty.txt")), ratio $(awk -v g="$game_start" -v e="$empty_start" 'BEGIN {printf "%.2f", g / e}')"
caption_start=$(median <"$work/startup-caption.txt")
log "  the empty window with one word on it median $caption_start ($(spread <"$work/startup-caption.txt")), $(awk -v c="$caption_start" -v e="$empty_start" 'BEGIN {printf "%.2f", c / e}') x the empty one"
log "  load after: $(load)"

# ---- waiting for a click with the clock running, and memory ----------------------
# Opens a pattern through the real dialog and releases the mouse on the board.
start_round() {
  local dir=$1
  (cd "$work" && exec "$dir/kolvex" >"$work/game.log" 2>&1) &
  GAME_PID=$!
  wait_window '^Kolvex$' >/dev/null || { echo "no game window" >&2; return 1; }
  wait_until "$WAIT_LIMIT" game_drawn || { echo "no complete frame" >&2; return 1; }
  open_pattern "$dir/Reihen/Apfel.zrn"
  # Any field: right or wrong, the first release starts the clock.
  click_window "$(field_x 56)" "$(field_y 56)"
  xdotool mousemove 0 0
}

# Paints the whole pattern, so that the round ends (congratulation and tune).
finish_round() {
  local number column row
  while read -r number column row; do
    click_window "$(field_x "$number")" "$(field_y "$number")"
    # A quick child's pace; the round's end is waited for afterwards.
    sleep 0.05
  done < <(pattern_fields "$1")
  xdotool mousemove 0 0
}

# The clock label's pixels, to show that the clock runs while we measure.
clock_label() {
  local left top width height
  read -r left top width height <<<"$(place lb_zeit)"
  import -window root -crop "${width}x${height}+$((WX + left))+$((WY + top))" -depth 8 rgb:- 2>/dev/null | md5sum | cut -c1-12
}

# Processor time of each thread so far (ns), one "id name ns" line per thread.
thread_times() {
  local task
  for task in /proc/"$1"/task/*; do
    echo "${task##*/} $(cat "$task/comm" 2>/dev/null) $(cut -d' ' -f1 "$task/schedstat" 2>/dev/null)"
  done
}

# The start tune sounds for about 26 s from the start (FluidSynth lets the
# last notes ring), and the audio device rests five seconds after the last
# sound; the figure is the quiet wait after that, so the measurement starts
# QUIET_AFTER seconds after the program.
QUIET_AFTER=${QUIET_AFTER:-36}

measure_waiting() {
  local driver=$1 run=$2 dir started
  dir=$(fresh_game "wait-$driver-$run")
  export SDL_AUDIODRIVER=$driver
  export SDL_DISKAUDIOFILE="$work/disk-audio.raw"
  started=$(date +%s)
  start_round "$dir" || return 1
  # The quiet wait is measured from QUIET_AFTER seconds after the start (see above).
  while [ $(($(date +%s) - started)) -lt "$QUIET_AFTER" ]; do sleep 0.5; done
  local before_label before after after_label
  before_label=$(clock_label)
  before=$(ticks "$GAME_PID")
  thread_times "$GAME_PID" >"$work/threads-before.txt"
  # The span the processor use is measured over.
  sleep "$CPU_SECONDS"
  after=$(ticks "$GAME_PID")
  thread_times "$GAME_PID" >"$work/threads-after.txt"
  after_label=$(clock_label)
  # Then the round to its end (the end tune is loaded too) and "Noch einmal"
  # (the start tune again), for the peak memory of a whole round.
  finish_round "$dir/Reihen/Apfel.zrn"
  wait_until "$WAIT_LIMIT" round_ended || echo "the round did not end" >&2
  click_button sh_Delete
  xdotool mousemove 0 0
  wait_until "$WAIT_LIMIT" round_begun || echo "no new round" >&2
  local hwm
  hwm=$(awk '/VmHWM/ {print $2}' "/proc/$GAME_PID/status")
  kill "$GAME_PID"
  wait "$GAME_PID" 2>/dev/null || true
  GAME_PID=""
  rm -f "$work/disk-audio.raw"
  # Per thread, in microseconds over the interval (threads that came or went
  # are left out), and their sum: nanosecond run times from schedstat, finer
  # than the 10 ms ticks of /proc/PID/stat.
  local both='NR == FNR {start[$1] = $NF; next} ($1 in start)'
  awk "$both"' {printf "%s %d us; ", $2, ($NF - start[$1]) / 1000}' \
    "$work/threads-before.txt" "$work/threads-after.txt" >"$work/threads-$driver-$run.txt"
  local precise
  precise=$(awk -v s="$CPU_SECONDS" "$both"' {t += $NF - start[$1]} END {printf "%.3f", 100 * t / 1e9 / s}' \
    "$work/threads-before.txt" "$work/threads-after.txt")
  local percent
  percent=$(awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$CPU_SECONDS" 'BEGIN {printf "%.3f", 100 * t / hz / s}')
  local running=yes
  [ "$before_label" = "$after_label" ] && running=NO
  echo "$percent $((hwm / 1024)) $running $precise"
}

: >"$work/wait-dummy.txt"
for run in $(seq "$RUNS"); do
  result=$(measure_waiting dummy "$run") || { log "waiting run $run failed"; continue; }
  echo "$result" >>"$work/wait-dummy.txt"
  [ "$(cut -d' ' -f3 <<<"$result")" = yes ] || log "waiting run $run: the clock label did not change"
done
export SDL_AUDIODRIVER=dummy
log "waiting for a click with the clock running (% of one core over ${CPU_SECONDS} s, from ${QUIET_AFTER} s after the start):"
log "  from ticks in /proc/PID/stat: median $(cut -d' ' -f1 "$work/wait-dummy.txt" | median) ($(cut -d' ' -f1 "$work/wait-dummy.txt" | spread))"
log "  from the threads' schedstat run times: median $(cut -d' ' -f4 "$work/wait-dummy.txt" | median) ($(cut -d' ' -f4 "$work/wait-dummy.txt" | spread))"
log "  per thread in run 1: $(cat "$work/threads-dummy-1.txt" 2>/dev/null)"
log "peak memory VmHWM, dummy audio (MiB): median $(cut -d' ' -f2 "$work/wait-dummy.txt" | median) ($(cut -d' ' -f2 "$work/wait-dummy.txt" | spread))"
disk=$(measure_waiting disk 1) || disk="n/a n/a n/a n/a"
export SDL_AUDIODRIVER=dummy
log "with SDL's disk audio driver (real mixing and FluidSynth), one run: processor $(cut -d' ' -f1 <<<"$disk") % (ticks), $(cut -d' ' -f4 <<<"$disk") % (schedstat), VmHWM $(cut -d' ' -f2 <<<"$disk") MiB"
log "  per thread: $(cat "$work/threads-disk-1.txt" 2>/dev/null)"
log "  load after: $(load)"

# ---- waiting with the sound switched off ------------------------------------------
# A game whose settings keep the sound off starts silent: no tune, and the audio
# device stays closed, so the figure counts from the first second on, with SDL's
# disk driver (which would write every mixed sample to its file).
measure_silent_start() {
  local run=$1 dir before after
  dir=$(fresh_game "silent-$run")
  { printf '\000\001\000'; head -c 251 /dev/zero; } >"$dir/Kolvex.ini"
  rm -f "$work/silent-audio.raw"
  (cd "$work" && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/silent-audio.raw" exec "$dir/kolvex" \
    >"$work/game.log" 2>&1) &
  GAME_PID=$!
  wait_window '^Kolvex$' >/dev/null || true
  # The figure counts from one second after the window showed.
  sleep 1
  before=$(ticks "$GAME_PID")
  # The span the processor use is measured over.
  sleep "$SILENT_SECONDS"
  after=$(ticks "$GAME_PID")
  local written=0
  [ -f "$work/silent-audio.raw" ] && written=$(stat -c %s "$work/silent-audio.raw")
  kill "$GAME_PID"
  wait "$GAME_PID" 2>/dev/null || true
  GAME_PID=""
  awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$SILENT_SECONDS" -v w="$written" \
    'BEGIN {printf "%.3f %d\n", 100 * t / hz / s, w}'
}
SILENT_SECONDS=${SILENT_SECONDS:-$CPU_SECONDS}
: >"$work/silent.txt"
for run in $(seq "$RUNS"); do
  measure_silent_start "$run" >>"$work/silent.txt" || log "silent run $run failed"
done
log "waiting on the start screen with the sound stored off (% of one core over ${SILENT_SECONDS} s, from 1 s after the window; goal under 0.5 %):"
log "  median $(cut -d' ' -f1 "$work/silent.txt" | median) ($(cut -d' ' -f1 "$work/silent.txt" | spread)), audio bytes written: $(cut -d' ' -f2 "$work/silent.txt" | sort -u | tr '\n' ' ')"
log "  load after: $(load)"

# ---- large screens and drawing scales 2 and 3 --------------------------------------
if [ -z "${SKIP_SCALES:-}" ]; then
  RUNS=$((RUNS < 7 ? 7 : RUNS)) SUMMARY="$work/scales.txt" bash "$root/scripts/measure-scales.sh" "$build" 2>/dev/null || true
  tee -a "$work/summary.txt" <"$work/scales.txt" >&2 || log "the large screens could not be measured"
fi

# ---- benchmarks -------------------------------------------------------------------
if [ -n "${SKIP_BENCH:-}" ]; then
  cp "$work/summary.txt" "${SUMMARY:-/tmp/kolvex-measure-summary.txt}"
  exit 0
fi
bench_args=(--benchmark_repetitions="$BENCH_REPETITIONS" --benchmark_report_aggregates_only=true
  --benchmark_display_aggregates_only=true --benchmark_min_time=0.3)
log "benchmarks on Qt's offscreen platform (median of $BENCH_REPETITIONS repetitions):"
QT_QPA_PLATFORM=offscreen "$bench" "${bench_args[@]}" 2>/dev/null |
  grep -E '_median' | tee -a "$work/summary.txt" >&2 || true
log "click benchmarks on the X server (xcb):"
QT_QPA_PLATFORM=xcb "$bench" "${bench_args[@]}" --benchmark_filter='Click|FormPaint' 2>/dev/null |
  grep -E '_median' | tee -a "$work/summary.txt" >&2 || true
log "load after: $(load)"
cp "$work/summary.txt" "${SUMMARY:-/tmp/kolvex-measure-summary.txt}"
log "summary written to ${SUMMARY:-/tmp/kolvex-measure-summary.txt}"
