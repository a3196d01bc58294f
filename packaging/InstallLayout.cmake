# SPDX-License-Identifier: GPL-3.0-or-later
# Runs at install time (cmake --install), after packaging/Install.cmake has
# named what to copy. The prefix decides the layout: /usr and /usr/local give
# the system layout, every other folder the portable one. Both honour DESTDIR
# and --strip and are recorded in install_manifest.txt as any install is.

string(REGEX REPLACE "/+$" "" kolvex_prefix "${CMAKE_INSTALL_PREFIX}")
if(kolvex_prefix STREQUAL "/usr" OR kolvex_prefix STREQUAL "/usr/local")
  set(kolvex_layout system)
  message(STATUS "Kolvex: the system layout under ${kolvex_prefix}")
else()
  set(kolvex_layout portable)
  message(STATUS "Kolvex: the portable folder ${CMAKE_INSTALL_PREFIX}")
endif()

# Macros, not functions: file(INSTALL) notes each file in the install
# manifest's list, which must be the caller's.

# A built binary into DESTINATION (below the prefix), stripped with --strip.
# The build links no folder of its own into the binaries, so there is no
# RPATH to take out.
macro(kolvex_install_binary file destination type)
  file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${destination}" TYPE ${type} FILES "${file}" ${ARGN})
  get_filename_component(kolvex_name "${file}" NAME)
  set(kolvex_installed "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${destination}/${kolvex_name}")
  if(CMAKE_INSTALL_DO_STRIP AND KOLVEX_STRIP AND EXISTS "${kolvex_installed}" AND NOT IS_SYMLINK "${kolvex_installed}")
    execute_process(COMMAND "${KOLVEX_STRIP}" "${kolvex_installed}" COMMAND_ERROR_IS_FATAL ANY)
  endif()
endmacro()

macro(kolvex_install_common)
  file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/metainfo" TYPE FILE
       FILES "${KOLVEX_PACKAGING_DIR}/de.kolvex.Kolvex.metainfo.xml")
  file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/icons" TYPE DIRECTORY FILES "${KOLVEX_ICON_DIR}/hicolor")
  file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/scalable/apps" TYPE FILE
       FILES "${KOLVEX_ICON_SVG}")
endmacro()

if(kolvex_layout STREQUAL "portable")
  # The folder the program finds everything beside itself in, as it always was.
  kolvex_install_binary("${KOLVEX_PROGRAM}" "." EXECUTABLE)
  kolvex_install_binary("${KOLVEX_SOUND_MODULE}" "." MODULE)
  file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/." TYPE DIRECTORY
       FILES "${KOLVEX_GAME_DIR}/Bilder" "${KOLVEX_GAME_DIR}/Reihen")
  file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/." TYPE PROGRAM FILES "${KOLVEX_PACKAGING_DIR}/install-menu-entry.sh")
  file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/." TYPE FILE FILES "${KOLVEX_PACKAGING_DIR}/LIESMICH.txt")
  file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE
       FILES "${KOLVEX_PACKAGING_DIR}/de.kolvex.Kolvex.desktop")
  kolvex_install_common()
  return()
endif()

# ---- the system layout: read-only for everyone, found relative to the program ----
set(kolvex_data "share/games/kolvex")
kolvex_install_binary("${KOLVEX_PROGRAM}" "games" EXECUTABLE)
# Loaded with dlopen, so it needs no execute bit.
kolvex_install_binary("${KOLVEX_SOUND_MODULE}" "lib/kolvex" MODULE
                      PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${kolvex_data}" TYPE DIRECTORY
     FILES "${KOLVEX_GAME_DIR}/Bilder" "${KOLVEX_GAME_DIR}/Reihen")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/doc/kolvex" TYPE FILE FILES "${KOLVEX_PACKAGING_DIR}/LIESMICH.txt")

file(MAKE_DIRECTORY "${KOLVEX_INSTALL_WORK_DIR}")
# The menu entry starts the program by its full path: /usr/games is not on
# every user's PATH (nor /usr/local/games). The arguments stay (the filled
# view's action has one).
file(READ "${KOLVEX_PACKAGING_DIR}/de.kolvex.Kolvex.desktop" entry)
string(REGEX REPLACE "\nExec=kolvex" "\nExec=${kolvex_prefix}/games/kolvex" entry "${entry}")
string(REGEX REPLACE "\nTryExec=[^\n]*" "\nTryExec=${kolvex_prefix}/games/kolvex" entry "${entry}")
file(WRITE "${KOLVEX_INSTALL_WORK_DIR}/de.kolvex.Kolvex.desktop" "${entry}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE
     FILES "${KOLVEX_INSTALL_WORK_DIR}/de.kolvex.Kolvex.desktop")

# The man page, compressed as Debian wants it: the best compression, no name
# and no time stamp in the header, so that every install gives the same bytes.
execute_process(COMMAND gzip -9n -c "${KOLVEX_PACKAGING_DIR}/kolvex.6"
                OUTPUT_FILE "${KOLVEX_INSTALL_WORK_DIR}/kolvex.6.gz" COMMAND_ERROR_IS_FATAL ANY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/man/man6" TYPE FILE
     FILES "${KOLVEX_INSTALL_WORK_DIR}/kolvex.6.gz")
kolvex_install_common()
