#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs the tests; CTest prints the summary.
#
#   scripts/test.sh          the quick tier, after every edit: the unit tests of
#                            every layer, the layering checks, the golden pictures
#                            and the desktop end-to-end scripts under Xvfb
#   scripts/test.sh --all    every test (what CI runs): the quick tier and the
#                            tests labelled "long" (the sanitized build and its
#                            tests, the fuzzers, the packages and lintian, the
#                            soak, all tests in one shuffled process), with the
#                            benchmarks built too
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
tier=quick
case "${1:-}" in
  "") ;;
  --all) tier=all ;;
  *) echo "usage: scripts/test.sh [--all]" >&2; exit 2 ;;
esac
bash "$root/scripts/build.sh"
cd "$root/build"
if [ "$tier" = all ]; then
  cmake --build . -j "$(nproc)" --target kolvex_bench kolvex_empty_window kolvex_frame_probe
  ctest --output-on-failure -j "$(nproc)" --timeout 600
else
  ctest --output-on-failure -j "$(nproc)" --timeout 600 -LE long
fi
