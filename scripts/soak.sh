#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the random soak through the real main window (tests/reliability): a
# seeded stream of clicks, timer ticks, repaints and dialog answers, with the
# game's invariants checked after every event and the guarded files compared
# every 250 events. It stops at the first finding and prints the seed, the
# event and the events before it; rerun with the same seed to replay it.
#
#   scripts/soak.sh [--events N] [--seed S | --seeds "S1 S2 ..."] [--plain] [--build-dir DIR]
#
# Defaults: 1000000 events, seed 1, in the sanitized build (build/sanitize,
# made by scripts/sanitize.sh); --plain runs in the normal build (build/).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tests/reliability/sanitized-build.sh"

events=1000000
seeds=(1)
sanitized=1
build_dir=""
while [ $# -gt 0 ]; do
  case $1 in
    --events) events=$2; shift 2 ;;
    --seed) seeds=("$2"); shift 2 ;;
    --seeds) read -r -a seeds <<<"$2"; shift 2 ;;
    --plain) sanitized=0; shift ;;
    --build-dir) build_dir=$2; shift 2 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done

if [ $sanitized -eq 1 ]; then
  build_dir=${build_dir:-$root/build/sanitize}
  configure_sanitized_build "$root" "$build_dir"
else
  build_dir=${build_dir:-$root/build}
  [ -f "$build_dir/build.ninja" ] || cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build_dir" -j "$(nproc)" --target kolvex_soak

export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy KOLVEX_SOAK_EVENTS=$events
status=0
for seed in "${seeds[@]}"; do
  echo "== soak: $events events, seed $seed, in $build_dir"
  KOLVEX_SOAK_SEED=$seed "$build_dir/tests/kolvex_soak" --gtest_brief=1 || status=1
done
exit $status
