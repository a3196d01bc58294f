#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the edit-test loop costs: a build from nothing, the rebuild after an
# edit in core/ and after an edit of one test, and the quick tier of tests.
#
#   scripts/measure-build.sh [SOURCE_FOLDER] [BUILD_FOLDER]
#
# Builds SOURCE_FOLDER (default: this checkout; any other checkout of the
# project, an older one too, for a before-and-after figure) into BUILD_FOLDER
# (default: a new temporary folder), without the compiler cache, so that every
# file is compiled; a BUILD_FOLDER that already holds a build is not built
# from nothing again, only the later steps are measured. An edit is stood in for by touching the file: the build
# then does what it does after a real one-line change there (compile the file,
# relink what depends on it). Prints wall-clock seconds and processor seconds
# (user + system, of all processes) of each step; processor seconds hardly
# depend on other work beside the measurement, wall-clock seconds do.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source_dir=$(cd "${1:-$root}" && pwd)
build_dir=${2:-$(mktemp -d /tmp/kolvex-measure-build.XXXXXX)}
bash "$root/scripts/setup.sh"
export CCACHE_DISABLE=1

# step NAME COMMAND...: runs the command and prints its times.
step() {
  local name=$1 times
  shift
  times=$(mktemp)
  local log="$build_dir/${name// /-}.log"
  /usr/bin/time -f '%e %U %S' -o "$times" "$@" >"$log" 2>&1 || {
    echo "$name failed, see $log" >&2
    exit 1
  }
  read -r wall user system <"$times"
  rm -f "$times"
  printf '%-28s wall %7.1f s   processor %7.1f s\n' "$name" "$wall" "$(awk -v u="$user" -v s="$system" 'BEGIN { print u + s }')"
}

echo "source $source_dir ($(git -C "$source_dir" rev-parse --short HEAD 2>/dev/null || echo '?')), build $build_dir, $(nproc) cores"
if [ ! -f "$build_dir/build.ninja" ]; then
  mkdir -p "$build_dir"
  cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$build_dir/configure.log"
  step "build from nothing" ninja -C "$build_dir" -j "$(nproc)"
fi
touch "$source_dir/core/RoundRules.cpp"
step "rebuild after core edit" ninja -C "$build_dir" -j "$(nproc)"
touch "$source_dir/tests/shell/NextTarget_test.cpp"
step "rebuild after test edit" ninja -C "$build_dir" -j "$(nproc)"
step "quick tier (ctest -LE long)" ctest --test-dir "$build_dir" -j "$(nproc)" --timeout 600 -LE long
