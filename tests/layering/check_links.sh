#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The layers' direction, checked on what the libraries call: a symbol a layer's
# library needs (undefined in it) must not be one that only a layer it may not
# use defines. Weak symbols (inline functions and templates, which every
# library may carry a copy of) do not count as defined.
# Usage: check_links.sh BUILD_DIR
set -euo pipefail
build=${1:?build folder}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

strong_definitions() { nm -g --defined-only "$build/libkolvex_$1.a" 2>/dev/null | awk 'NF == 3 && $2 ~ /^[TDBR]$/ { print $3 }' | sort -u; }
needed() { nm -g --undefined-only "$build/libkolvex_$1.a" 2>/dev/null | awk '{ print $NF }' | sort -u; }

for layer in core platform screen patterns shell; do
  [ -f "$build/libkolvex_$layer.a" ] || { echo "libkolvex_$layer.a is missing in $build" >&2; exit 1; }
  strong_definitions "$layer" > "$work/$layer.defined"
  needed "$layer" > "$work/$layer.needed"
done

faults=0
# check LAYER FORBIDDEN...
check() {
  local layer=$1 other symbol
  shift
  for other in "$@"; do
    while read -r symbol; do
      echo "kolvex_$layer calls $(echo "$symbol" | c++filt) of kolvex_$other" >&2
      faults=$((faults + 1))
    done < <(comm -12 "$work/$layer.needed" "$work/$other.defined")
  done
}

check core platform screen patterns shell
check platform core screen patterns shell
check screen patterns shell
check patterns screen shell

if [ "$faults" -ne 0 ]; then
  echo "$faults call(s) against the layers' direction" >&2
  exit 1
fi
echo "every library calls only the layers below it"
