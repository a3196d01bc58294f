# SPDX-License-Identifier: GPL-3.0-or-later
# Desktop end-to-end tests: the built program under Xvfb with real clicks.

# A desktop's session manager, reduced to what a logout does to a program.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SESSION_MANAGEMENT REQUIRED IMPORTED_TARGET sm ice)
add_executable(kolvex_session_manager_standin ${CMAKE_CURRENT_LIST_DIR}/SessionManagerStandIn.cpp)
target_link_libraries(kolvex_session_manager_standin PRIVATE PkgConfig::SESSION_MANAGEMENT)

file(GLOB KOLVEX_E2E_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_e2e.sh)
foreach(script IN LISTS KOLVEX_E2E_SCRIPTS)
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME ${name} COMMAND bash ${script})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "GAME_DIR=${KOLVEX_GAME_DIR};LAYOUT=${CMAKE_BINARY_DIR}/layout.txt;ZRNC=$<TARGET_FILE:zrnc>;SESSION_MANAGER_STANDIN=$<TARGET_FILE:kolvex_session_manager_standin>"
    LABELS e2e
    TIMEOUT 300)
endforeach()
