# The rules on their own: linked against the state and rules library only, so
# they run without a Qt application, a window or a sound device.
file(GLOB KOLVEX_RULES_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
add_executable(kolvex_rules_tests ${KOLVEX_RULES_TESTS})
target_link_libraries(kolvex_rules_tests PRIVATE kolvex_rules GTest::gtest_main)
gtest_discover_tests(kolvex_rules_tests DISCOVERY_TIMEOUT 60)
