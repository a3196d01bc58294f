#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts Kolvex into the application menu of the user who runs this script, for
# the game in the folder this script lies in:
#   sh install-menu-entry.sh           make (or renew) the menu entry
#   sh install-menu-entry.sh --remove  take the menu entry away again
# The entry points at this folder by its full path: after moving the folder,
# run the script again from the new place. Nothing outside the user's own
# ~/.local/share is touched, so no administrator rights are needed.
set -eu

id=de.kolvex.Kolvex
here=$(cd "$(dirname "$0")" && pwd -P)
data=${XDG_DATA_HOME:-$HOME/.local/share}
apps=$data/applications
icons=$data/icons/hicolor
entry=$apps/$id.desktop

refresh_menus() {
  # Menus and icon caches notice changes by themselves; these only hurry them.
  touch "$icons" 2>/dev/null || true
  if command -v update-desktop-database >/dev/null 2>&1; then update-desktop-database -q "$apps" 2>/dev/null || true; fi
}

if [ "${1:-}" = "--remove" ]; then
  rm -f "$entry"
  rm -f "$icons"/*/apps/kolvex.png "$icons"/*/apps/kolvex.svg
  refresh_menus
  echo "Der Menüeintrag für Kolvex wurde entfernt."
  exit 0
fi
if [ $# -gt 0 ]; then
  echo "Aufruf: sh $0 [--remove]" >&2
  exit 2
fi

program=$here/kolvex
if [ ! -x "$program" ]; then
  echo "Das Programm $program fehlt oder ist nicht ausführbar." >&2
  exit 1
fi
case $program in
  *"
"*) echo "Der Ordnername darf keinen Zeilenumbruch enthalten." >&2; exit 1 ;;
esac

# Exec takes the program as one argument in double quotes, with \ " ` $
# escaped by a backslash and % doubled; every backslash of the result is then
# doubled once more because the value is a desktop-file string.
exec_value=\"$(printf '%s' "$program" | sed -e 's/[\\"`$]/\\&/g' -e 's/\\/\\\\/g' -e 's/%/%%/g')\"
tryexec_value=$(printf '%s' "$program" | sed -e 's/\\/\\\\/g')

mkdir -p "$apps"
for icon in "$here"/share/icons/hicolor/*/apps/kolvex.*; do
  size_dir=$(basename "$(dirname "$(dirname "$icon")")")
  mkdir -p "$icons/$size_dir/apps"
  cp "$icon" "$icons/$size_dir/apps/"
done

# Written beside the entry and renamed over it, so a menu never reads half a file.
# The program's arguments stay (the filled view's action has one).
EXEC_VALUE=$exec_value TRYEXEC_VALUE=$tryexec_value awk '
  /^Exec=kolvex/ { print "Exec=" ENVIRON["EXEC_VALUE"] substr($0, 12); next }
  /^TryExec=/ { print "TryExec=" ENVIRON["TRYEXEC_VALUE"]; next }
  { print }
' "$here/share/applications/$id.desktop" >"$entry.new"
chmod 644 "$entry.new"
mv -f "$entry.new" "$entry"
refresh_menus
echo "Kolvex steht jetzt im Anwendungsmenü (unter Bildung und Spiele)."
echo "Menüeintrag: $entry"
