# Desktop end-to-end tests: the built program under Xvfb with real clicks.
file(GLOB KOLVEX_E2E_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_e2e.sh)
foreach(script IN LISTS KOLVEX_E2E_SCRIPTS)
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME ${name} COMMAND bash ${script})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "GAME_DIR=${KOLVEX_GAME_DIR}"
    LABELS e2e
    TIMEOUT 300)
endforeach()
