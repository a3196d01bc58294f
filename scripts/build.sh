#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, then configures (first time) and builds into build/.
# ccache (installed by setup.sh) keeps what was compiled once, for this build
# folder, the sanitized one and any other checkout of the project.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh"
if [ ! -f "$root/build/build.ninja" ]; then
  launcher=()
  # ccache keeps files compiled against precompiled headers only when told
  # that the headers' time stamps and __DATE__ may differ between builds.
  if command -v ccache >/dev/null; then
    launcher=("-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime;ccache")
  fi
  cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}"
fi
cmake --build "$root/build" -j "$(nproc)"
