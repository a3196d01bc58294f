#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the source package in debian/ with the
# standard tools, and leaves the source tree as it was:
#
#   bash scripts/package.sh [--out DIR] [--lintian] [--no-check]
#
#   --out       where the package, its .changes, .buildinfo and the build's log
#               go (build/ by default)
#   --lintian   check the .changes and the packages it lists with lintian:
#               any error or warning fails, except initial-upload-closes-no-bugs
#               (a first package has no bug report to close)
#   --no-check  DEB_BUILD_OPTIONS=nocheck: the tests are neither built nor run
#
# dpkg-buildpackage -us -uc -b runs in a copy of the sources under DIR
# (the files git knows, or all but the build folders outside a git checkout),
# because it writes the package into the folder above the one it builds in and
# debhelper its work into debian/; the copy goes once the package is made.
# ccache, where installed, keeps the compiler's work between packages.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$root/build
run_lintian=no
check=yes
while [ $# -gt 0 ]; do
  case $1 in
    --out) out=${2:?--out needs a folder}; shift 2 ;;
    --lintian) run_lintian=yes; shift ;;
    --no-check) check=no; shift ;;
    *) echo "usage: $0 [--out DIR] [--lintian] [--no-check]" >&2; exit 2 ;;
  esac
done
mkdir -p "$out"
out=$(cd "$out" && pwd)

version=$(dpkg-parsechangelog -l "$root/debian/changelog" -SVersion)
arch=$(dpkg --print-architecture)
base=kolvex_${version}_${arch}

# The copy of the sources, in the folder name dpkg-source expects.
work=$out/package-source
source=$work/kolvex-$version
rm -rf "$work"
mkdir -p "$source"
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  # Tracked and new files, without what .gitignore names; a file deleted but
  # not yet committed is listed yet gone, and is left out.
  (cd "$root" && git ls-files -z --cached --others --exclude-standard |
    tar --null -T - --ignore-failed-read --warning=no-failed-read -cf -) | tar -xf - -C "$source"
else
  (cd "$root" && tar --exclude=./build --exclude='./build-*' --exclude='./obj-*' -cf - .) | tar -xf - -C "$source"
fi

options=(-us -uc -b)
# As many jobs as the machine has processors, unless DEB_BUILD_OPTIONS names
# its own parallel=N.
case " ${DEB_BUILD_OPTIONS:-} " in
  *" parallel="*) ;;
  *) options+=(-J"$(nproc)") ;;
esac
if [ "$check" = no ]; then
  export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }nocheck"
  options+=(-Pnocheck)
fi
if [ -d /usr/lib/ccache ]; then
  export PATH=/usr/lib/ccache:$PATH
  # ccache keeps files compiled against precompiled headers only when told
  # that the headers' time stamps and __DATE__ may differ between builds,
  # and finds them again in a copy under another folder (a test's scratch
  # folder) when the paths it compares are relative to the copy.
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  export CCACHE_BASEDIR=$source CCACHE_NOHASHDIR=1
fi
log=$out/$base.build
rm -f "$out"/kolvex_"$version"_* "$out"/kolvex-dbgsym_"$version"_*
if ! (cd "$source" && dpkg-buildpackage "${options[@]}") >"$log" 2>&1; then
  tail -n 60 "$log" >&2
  echo "dpkg-buildpackage failed: the whole log is $log, the sources it built $source" >&2
  exit 1
fi

# What dpkg-buildpackage wrote beside the copy, into DIR.
mv "$work"/kolvex_"$version"_*.{deb,changes,buildinfo} "$out"/
mv "$work"/kolvex-dbgsym_"$version"_*.deb "$out"/ 2>/dev/null || true
rm -rf "$work"
echo "$out/$base.deb"

if [ "$run_lintian" = yes ]; then
  lintian --fail-on error,warning --suppress-tags initial-upload-closes-no-bugs "$out/$base.changes"
fi
