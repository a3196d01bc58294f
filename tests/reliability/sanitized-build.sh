# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts/sanitize.sh, scripts/fuzz.sh and scripts/soak.sh: how the
# sanitized build folder is made and how its programs are run.
#
# With clang (scripts/packages.txt) the folder is built by clang with
# AddressSanitizer, UndefinedBehaviorSanitizer and libFuzzer's coverage, and
# also holds the fuzzers; without clang it is built by the default compiler
# with the two sanitizers only, and there are no fuzzers.

# Memory errors, undefined behaviour and leaks all end a program with an error.
# Leaks inside system libraries that the game cannot free are suppressed by
# lsan.supp beside this file (one line per library, each one seen).
reliability_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# (Not detect_stack_use_after_return: with it every allocation's stack looks
# new to ASan, whose store of stacks then grows without end in long runs.)
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1:${ASAN_OPTIONS_EXTRA:-}"
export LSAN_OPTIONS="suppressions=$reliability_dir/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

have_clang() { command -v clang++ >/dev/null 2>&1 && command -v clang >/dev/null 2>&1; }

# configure_sanitized_build <source folder> <build folder>
configure_sanitized_build() {
  local source=$1 build=$2
  [ -f "$build/build.ninja" ] && return 0
  local launcher=()
  if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
  if have_clang; then
    CC=clang CXX=clang++ cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DKOLVEX_SANITIZE=ON -DKOLVEX_FUZZ=ON "${launcher[@]}"
  else
    cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOLVEX_SANITIZE=ON "${launcher[@]}"
  fi
}
