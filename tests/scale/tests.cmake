# SPDX-License-Identifier: GPL-3.0-or-later
# The game on a screen scaled to 200 %: Qt's scale factor is read when the
# application starts, so these run in a program of their own, once headless
# and once on an X server, and headless once more on two screens.
add_executable(kolvex_scale_tests ${CMAKE_CURRENT_LIST_DIR}/StartPromptAtScaleTwo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FilledWhereItDoesNotFit.cpp)
target_link_libraries(kolvex_scale_tests PRIVATE kolvex_test_support GTest::gtest)
kolvex_reuse_precompiled_headers(kolvex_test_platform_support kolvex_scale_tests)
foreach(asset_target IN ITEMS kolvex_pictures kolvex_sounds)
  if(TARGET ${asset_target})
    add_dependencies(kolvex_scale_tests ${asset_target})
  endif()
endforeach()
add_test(NAME scale_two_headless COMMAND kolvex_scale_tests --gtest_filter=-TwoScreens.*)
set_tests_properties(scale_two_headless PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2;SDL_AUDIODRIVER=dummy")
add_test(NAME scale_two_on_x_server COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/on_x_server.sh $<TARGET_FILE:kolvex_scale_tests>
  --gtest_filter=-TwoScreens.*)
set_tests_properties(scale_two_on_x_server PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=xcb;QT_SCALE_FACTOR=2;SDL_AUDIODRIVER=dummy" TIMEOUT 120)
add_test(NAME scale_two_on_two_screens COMMAND kolvex_scale_tests --gtest_filter=TwoScreens.*)
set_tests_properties(scale_two_on_two_screens PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_LIST_DIR}/two-screens.json;QT_SCALE_FACTOR=2;SDL_AUDIODRIVER=dummy")
