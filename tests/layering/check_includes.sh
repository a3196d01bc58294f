#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The layers' direction, checked on every #include of the game's sources:
#   core      the state and the rules: core/ and the standard library, and of
#             Qt only its core module (QString), never a window or a picture;
#   screen    may use core/ and platform/, never patterns/ or shell/;
#   patterns  may use core/ and of platform/ only files, colours and the
#             printer, never a window or a dialog, nor screen/ or shell/;
#   platform  the stand-in for the desktop: none of the game's folders;
#   shell     wires everything.
# Usage: check_includes.sh SOURCE_DIR QT_INCLUDE_DIR
set -euo pipefail
root=${1:?source folder}
qt=${2:?Qt include folder}
cd "$root"

faults=0
fault() {
  echo "$1: $2" >&2
  faults=$((faults + 1))
}

# check FILE FORBIDDEN_FOLDER_REGEX
check_folders() {
  local file=$1 forbidden=$2 included
  while read -r included; do
    [[ "$included" =~ ^($forbidden)/ ]] && fault "$file" "includes $included"
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
  return 0
}

# Qt headers of a core file must come from Qt's core module.
check_qt_core_only() {
  local file=$1 header
  while read -r header; do
    [[ "$header" =~ ^Q ]] || continue
    [ -e "$qt/QtCore/$header" ] || fault "$file" "includes <$header>, which is not of Qt's core module"
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*<\([^>]*\)>.*/\1/p' "$file")
  return 0
}

for file in core/*.h core/*.cpp; do
  check_folders "$file" 'screen|patterns|shell|platform'
  check_qt_core_only "$file"
done
for file in screen/*.h screen/*.cpp; do check_folders "$file" 'patterns|shell'; done
for file in patterns/*.h patterns/*.cpp; do
  check_folders "$file" 'screen|shell'
  while read -r included; do
    case "$included" in
      platform/Printer.h | platform/RecordFile.h | platform/FileNames.h | platform/Color.h) ;;
      platform/*) fault "$file" "includes $included: patterns use only files, colours and the printer" ;;
    esac
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done
for file in platform/*.h platform/*.cpp platform/*/*.h platform/*/*.cpp; do check_folders "$file" 'core|screen|patterns|shell'; done

if [ "$faults" -ne 0 ]; then
  echo "$faults include(s) against the layers' direction" >&2
  exit 1
fi
echo "every include follows the layers' direction"
