# SPDX-License-Identifier: GPL-3.0-or-later
# The game state and its rules on their own: linked against the core library
# only, so they run without a Qt application, a window or a sound device.
file(GLOB KOLVEX_CORE_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
add_executable(kolvex_core_tests ${KOLVEX_CORE_TESTS})
target_link_libraries(kolvex_core_tests PRIVATE kolvex_core GTest::gtest_main)
gtest_discover_tests(kolvex_core_tests DISCOVERY_TIMEOUT 60)
