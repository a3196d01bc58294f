# SPDX-License-Identifier: GPL-3.0-or-later
# The installed folder under Xvfb: layout, desktop file and metainfo
# validation, the menu-entry script, the window icon, and a second start that
# only brings the running game forward.
add_test(NAME packaging_install_e2e COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/install_e2e.sh)
set_tests_properties(packaging_install_e2e PROPERTIES
  ENVIRONMENT "GAME_DIR=${KOLVEX_GAME_DIR};BUILD_DIR=${CMAKE_BINARY_DIR}"
  LABELS "e2e;packaging;long"
  TIMEOUT 300)

# The system layout as a school installs it: the Debian package (built from
# debian/ by dpkg-buildpackage through scripts/package.sh, without its tests,
# which the quick tier runs; lintian), and its files run by an ordinary user
# under Xvfb. The package compiles the game once more, with Debian's flags:
# hence the longer time. Only for the build a package is made of: a sanitized
# build's package would be of no use, and its unit tests already run the
# system layout's code.
if(NOT KOLVEX_SANITIZE AND NOT KOLVEX_FUZZ)
  add_test(NAME packaging_system_install_e2e COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/system_install_e2e.sh)
  set_tests_properties(packaging_system_install_e2e PROPERTIES
    ENVIRONMENT "GAME_DIR=${KOLVEX_GAME_DIR};BUILD_DIR=${CMAKE_BINARY_DIR}"
    LABELS "e2e;packaging;long"
    TIMEOUT 1800)
endif()
