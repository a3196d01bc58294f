# SPDX-License-Identifier: GPL-3.0-or-later
# Installing: one build, two layouts, chosen by the prefix cmake --install is
# given (packaging/InstallLayout.cmake lays them out; shell/GameFolders.h says
# how the program tells them apart at run time):
#
#   cmake --install build --prefix ~/Kolvex      the portable folder, as ever:
#       kolvex, libkolvex_sound.so, Bilder/, Reihen/, LIESMICH.txt and
#       install-menu-entry.sh side by side, the menu entry, metainfo and
#       icons under share/ for that script;
#   cmake --install build --prefix /usr          the system layout (also
#       /usr/local, and with DESTDIR for staging): games/kolvex,
#       lib/kolvex/libkolvex_sound.so, share/games/kolvex/{Bilder,Reihen},
#       the menu entry (its Exec written from the prefix), metainfo, hicolor
#       icons, the German man page share/man/man6/kolvex.6.gz and
#       share/doc/kolvex/LIESMICH.txt.
#
# Without --prefix the folder is ~/Kolvex rather than the scattered
# /usr/local/kolvex, /usr/local/Bilder of the default prefix.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set(CMAKE_INSTALL_PREFIX "$ENV{HOME}/Kolvex" CACHE PATH "The portable game folder to install into" FORCE)
endif()

# What the install script copies, from the build and from the sources.
install(CODE "
  set(KOLVEX_PROGRAM \"$<TARGET_FILE:kolvex>\")
  set(KOLVEX_SOUND_MODULE \"$<TARGET_FILE:kolvex_sound>\")
  set(KOLVEX_GAME_DIR \"${KOLVEX_GAME_DIR}\")
  set(KOLVEX_ICON_DIR \"${KOLVEX_ICON_DIR}\")
  set(KOLVEX_ICON_SVG \"${KOLVEX_ICON_SVG}\")
  set(KOLVEX_PACKAGING_DIR \"${CMAKE_CURRENT_LIST_DIR}\")
  set(KOLVEX_INSTALL_WORK_DIR \"${CMAKE_BINARY_DIR}/packaging/install\")
  set(KOLVEX_STRIP \"${CMAKE_STRIP}\")
")
install(SCRIPT "${CMAKE_CURRENT_LIST_DIR}/InstallLayout.cmake")
