#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the readers of the files that come from outside the game: pattern
# files ("pattern_file"), the settings file ("settings_file") and the game's
# own bitmap decoder for the pictures ("bitmap_file"), with libFuzzer in the
# sanitized clang build (scripts/sanitize.sh).
#
#   scripts/fuzz.sh [--build-dir DIR] [--no-build] [--seconds N | --runs N] [--jobs N] [reader...]
#
# Defaults: build/sanitize, 60 seconds per reader, every reader. The corpus of
# each reader grows in DIR/fuzz/corpus/<reader> and starts from real files:
# the shipped patterns, settings records of 254, 253 and 300 bytes made by
# kolvex_settings_seeds, and the game's icons with pieces of its background
# made by kolvex_bitmap_seeds (bitmaps up to 64 KiB). A finding is written to DIR/fuzz/findings/ and makes
# the script fail; replay it with: DIR/fuzz/kolvex_fuzz_<reader> <file>.
# The long run (docs/RELIABILITY.md): scripts/fuzz.sh --runs 10000000
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tests/reliability/sanitized-build.sh"

build_dir="$root/build/sanitize"
build=1
limit=(-max_total_time=60)
jobs=1
readers=()
while [ $# -gt 0 ]; do
  case $1 in
    --build-dir) build_dir=$2; shift 2 ;;
    --no-build) build=0; shift ;;
    --seconds) limit=(-max_total_time="$2"); shift 2 ;;
    --runs) limit=(-runs="$2"); shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    pattern_file|settings_file|bitmap_file) readers+=("$1"); shift ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done
[ ${#readers[@]} -gt 0 ] || readers=(pattern_file settings_file bitmap_file)

if ! have_clang; then
  echo "fuzz.sh: clang is not installed (scripts/setup.sh installs it)" >&2
  exit 1
fi
if [ $build -eq 1 ]; then
  configure_sanitized_build "$root" "$build_dir"
  cmake --build "$build_dir" -j "$(nproc)" --target kolvex_fuzz_pattern_file kolvex_fuzz_settings_file \
    kolvex_fuzz_bitmap_file kolvex_settings_seeds kolvex_bitmap_seeds kolvex_pattern_files kolvex_pictures
fi

work="$build_dir/fuzz"
seeds="$work/seeds"
mkdir -p "$work/findings"
# Each reader's seeds are made anew in a folder of their own: the test command
# fuzzes two readers at once, each through a run of this script.
for reader in "${readers[@]}"; do
  rm -rf "${seeds:?}/$reader"
  case $reader in
    pattern_file) mkdir -p "$seeds/pattern_file" && cp "$build_dir/game/Reihen/"*.zrn "$seeds/pattern_file/" ;;
    settings_file) "$work/kolvex_settings_seeds" "$seeds/settings_file" ;;
    bitmap_file) "$work/kolvex_bitmap_seeds" "$build_dir/game/Bilder" "$seeds/bitmap_file" ;;
  esac
done

# Inputs as large as the seeds: the icons and the pieces of the background.
declare -A reader_options=([bitmap_file]="-max_len=65536")

# The fuzzed program folder is rewritten for every input: keep it in memory,
# in a folder of this run's own that goes with it (a fuzzer that finds
# something aborts and cannot clean up after itself).
scratch_parent=${TMPDIR:-/tmp}
if [ -d /dev/shm ] && [ -w /dev/shm ]; then scratch_parent=/dev/shm; fi
scratch=$(mktemp -d "$scratch_parent/kolvex-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy

status=0
for reader in "${readers[@]}"; do
  corpus="$work/corpus/$reader"
  mkdir -p "$corpus"
  log="$work/$reader.log"
  echo "== fuzzing the $reader reader (${limit[*]}, $jobs job(s)); log: $log"
  read -r -a options <<<"${reader_options[$reader]:-}"
  args=("${limit[@]}" "${options[@]}" -print_final_stats=1 -artifact_prefix="$work/findings/$reader-" "$corpus"
        "$seeds/$reader")
  if [ "$jobs" -gt 1 ]; then
    rm -f "$work"/fuzz-*.log
    args=(-jobs="$jobs" -workers="$jobs" "${args[@]}")
  fi
  if (cd "$work" && "$work/kolvex_fuzz_$reader" "${args[@]}") >"$log" 2>&1; then
    result=passed
  else
    result=FAILED
    status=1
    grep -E "broken property|ERROR: |runtime error|deadly signal" "$log" | head -5 || true
  fi
  if [ "$jobs" -gt 1 ]; then
    runs=$(cat "$work"/fuzz-*.log 2>/dev/null | awk '/^stat::number_of_executed_units:/ {sum += $2} END {print sum}')
  else
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  fi
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | head -1)
  echo "   $reader: $result, ${runs:-0} executions (${speed:-?} per second), corpus of $(ls "$corpus" | wc -l) inputs"
done
exit $status
