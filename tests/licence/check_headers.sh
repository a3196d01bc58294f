#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source, script, build file and asset source of the project names its
# licence in its first lines (the AppStream metadata its own, CC0-1.0):
#
#   bash check_headers.sh SOURCE_DIR
#
# The files are git's where the source is a checkout, else those found (an
# unpacked source package); build folders and Debian's staging are left out.
set -euo pipefail
cd "$1"
tag='SPDX-License-Identifier: GPL-3.0-or-later'
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  list_files() { git ls-files; }
else
  list_files() {
    find . \( -name .git -o -name 'build*' -o -name 'obj-*' -o -path './debian/kolvex*' -o -path ./debian/tmp \
      -o -path ./debian/.debhelper \) -prune \
      -o -type f -print | sed 's|^\./||'
  }
fi
missing=0
while IFS= read -r file; do
  case $file in
    debian/changelog | debian/copyright | debian/control | debian/source/* | debian/upstream/* | debian/*.lintian-overrides | debian/tests/control) continue ;;
    *.cpp | *.h | *.sh | *.cmake | */CMakeLists.txt | CMakeLists.txt | *.svg | *.tune | *.effect | *.desktop | *.xml | *.6 | \
      assets/patterns/src/*.txt | debian/rules | debian/tests/*) ;;
    *) continue ;;
  esac
  [ -f "$file" ] || continue
  # The software centres' metadata is free for anyone to take, as they ask.
  wanted=$tag
  [[ $file == *.metainfo.xml ]] && wanted='SPDX-License-Identifier: CC0-1.0'
  if ! head -n 5 "$file" | grep -qF "$wanted"; then
    echo "no licence line in the first lines of $file"
    missing=$((missing + 1))
  fi
done < <(list_files)
if [ "$missing" -gt 0 ]; then
  echo "$missing files without '$tag'"
  exit 1
fi
echo "every file names its licence"
