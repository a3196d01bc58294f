#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game and all its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in a build folder of their own and runs every
# test there. With clang the same folder also holds the fuzzers (scripts/fuzz.sh).
#
#   scripts/sanitize.sh [--build-dir DIR] [--build-only | --test-only] [-- ctest arguments]
#
# The build folder defaults to build/sanitize. The test command runs this as
# the tests "sanitized_build" and "sanitized_tests" (tests/reliability/tests.cmake).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tests/reliability/sanitized-build.sh"

build_dir="$root/build/sanitize"
build=1
test=1
ctest_args=()
while [ $# -gt 0 ]; do
  case $1 in
    --build-dir) build_dir=$2; shift 2 ;;
    --build-only) test=0; shift ;;
    --test-only) build=0; shift ;;
    --) shift; ctest_args=("$@"); break ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done

if [ $build -eq 1 ]; then
  configure_sanitized_build "$root" "$build_dir"
  cmake --build "$build_dir" -j "$(nproc)"
fi
if [ $test -eq 1 ]; then
  ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" --timeout 600 "${ctest_args[@]}"
fi
