# The single-instance tests start the built program itself.
add_dependencies(kolvex_tests kolvex)

# The installed folder under Xvfb: layout, desktop file and metainfo
# validation, the menu-entry script, the window icon, and a second start that
# only brings the running game forward.
add_test(NAME packaging_install_e2e COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/install_e2e.sh)
set_tests_properties(packaging_install_e2e PROPERTIES
  ENVIRONMENT "GAME_DIR=${KOLVEX_GAME_DIR};BUILD_DIR=${CMAKE_BINARY_DIR}"
  LABELS "e2e;packaging"
  TIMEOUT 300)
