#!/usr/bin/env bash
# Writes the Debian package build/kolvex_<version>_amd64.deb from the existing
# build, without compiling anything:
#
#   bash scripts/package.sh [--build-dir DIR] [--out DIR] [--lintian]
#
#   --build-dir  the build to package (build/ by default; scripts/build.sh makes it)
#   --out        where the package and its staging folder go (the build folder by default)
#   --lintian    check the package with lintian afterwards; errors fail the script
#
# The steps, each an ordinary Debian tool, so that the package is exactly the
# tested system layout plus what Debian asks for:
#   1. a staged install of the system layout:
#        DESTDIR=<out>/deb/debian/kolvex cmake --install <build> --prefix /usr --strip
#   2. the Debian files: /usr/share/doc/kolvex/copyright and changelog.Debian.gz
#      from packaging/debian/;
#   3. DEBIAN/control: Depends from dpkg-shlibdeps on the program and the sound
#      module, plus what no library link shows (see EXTRA_DEPENDS); md5sums;
#   4. dpkg-deb --root-owner-group: every file owned by root, with no fakeroot.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build
out=
run_lintian=no
while [ $# -gt 0 ]; do
  case $1 in
    --build-dir) build=$(cd "${2:?--build-dir needs a folder}" && pwd); shift 2 ;;
    --out) out=${2:?--out needs a folder}; shift 2 ;;
    --lintian) run_lintian=yes; shift ;;
    *) echo "usage: $0 [--build-dir DIR] [--out DIR] [--lintian]" >&2; exit 2 ;;
  esac
done
out=${out:-$build}
mkdir -p "$out"
out=$(cd "$out" && pwd)

# What the package needs beyond the libraries it links:
#   qt6-qpa-plugins                        Qt's xcb and wayland platform plugins: without them no window opens
#   timgm6mb-soundfont | sf3-soundfont-gm  the General MIDI sounds of the tunes: without them they are silent
#   fonts-liberation2                      the fonts the game's texts are drawn in
#   qt6-translations-l10n                  the German texts of Qt's own dialogs ("Öffnen", "Abbrechen")
EXTRA_DEPENDS="qt6-qpa-plugins, timgm6mb-soundfont | sf3-soundfont-gm, fonts-liberation2, qt6-translations-l10n"

for needed in "$build/CMakeCache.txt" "$build/game/kolvex" "$build/game/libkolvex_sound.so"; do
  [ -e "$needed" ] || { echo "missing $needed: build first (bash scripts/build.sh)" >&2; exit 1; }
done
changelog=$root/packaging/debian/changelog
version=$(sed -n '1s/^kolvex (\([^)]*\)).*/\1/p' "$changelog")
project_version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
if [ "${version%-*}" != "$project_version" ]; then
  echo "packaging/debian/changelog is at $version, the project at $project_version: add a changelog entry" >&2
  exit 1
fi
arch=$(dpkg --print-architecture)
deb=$out/kolvex_${version}_${arch}.deb

# 1. The staged install, in the folder dpkg-shlibdeps expects a package's files in.
work=$out/deb
stage=$work/debian/kolvex
rm -rf "$work"
mkdir -p "$stage"
DESTDIR=$stage cmake --install "$build" --prefix /usr --strip >"$work/install.log"

# 2. What Debian asks of every package.
doc=$stage/usr/share/doc/kolvex
install -d -m 755 "$doc"
install -m 644 "$root/packaging/debian/copyright" "$doc/copyright"
gzip -9n -c "$changelog" >"$doc/changelog.Debian.gz"
chmod 644 "$doc/changelog.Debian.gz"
# A umask other than 022 must not show in the package.
find "$stage" -type d -exec chmod 755 {} +
find "$stage" -type f ! -perm -u+x -exec chmod 644 {} +
find "$stage" -type f -perm -u+x -exec chmod 755 {} +

# 3. The control file. dpkg-shlibdeps reads debian/control, and takes the
# folder holding DEBIAN/ for the package's own files.
printf 'Source: kolvex\n\nPackage: kolvex\nArchitecture: any\n' >"$work/debian/control"
install -d -m 755 "$stage/DEBIAN"
shlibs=$(cd "$work" && dpkg-shlibdeps -O -e"$stage/usr/games/kolvex" -e"$stage/usr/lib/kolvex/libkolvex_sound.so" \
  2>"$work/shlibdeps.log" | sed -n 's/^shlibs:Depends=//p')
[ -n "$shlibs" ] || { cat "$work/shlibdeps.log" >&2; echo "dpkg-shlibdeps found no libraries" >&2; exit 1; }
installed_size=$(du -sk --apparent-size --exclude=DEBIAN "$stage" | cut -f1)
cat >"$stage/DEBIAN/control" <<EOF
Package: kolvex
Version: $version
Architecture: $arch
Maintainer: Kolvex Dev <dev@kolvex.invalid>
Installed-Size: $installed_size
Depends: $shlibs, $EXTRA_DEPENDS
Section: games
Priority: optional
Description: paint-by-numbers learning game on the hundred square
 Kolvex is a paint-by-numbers game for children from 4 to 8 years, with a
 German user interface. The game names a number from 1 to 100, the child
 clicks that field of the hundred square, and field by field a picture
 appears: a heart, a house, a rocket, a letter.
 .
 More than 40 patterns come with the game; teachers draw, save and print
 their own in the designer. Each user keeps their own settings and patterns
 in their home folder, and an administrator can preset sound and order for
 every user in /etc/xdg/kolvex/Kolvex.ini.
EOF
(cd "$stage" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum) >"$stage/DEBIAN/md5sums"
chmod 644 "$stage/DEBIAN/control" "$stage/DEBIAN/md5sums"

# 4. The package.
rm -f "$deb"
dpkg-deb --root-owner-group --build "$stage" "$deb" >/dev/null
echo "$deb"

if [ "$run_lintian" = yes ]; then
  # Errors fail; warnings and notes are shown.
  lintian --fail-on error "$deb"
fi
