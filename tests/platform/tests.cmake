# SPDX-License-Identifier: GPL-3.0-or-later
# Real sound: SdlSound plays through SDL's disk audio driver and the tests
# measure the audio it wrote. The driver is chosen through the environment
# before SDL starts, so these run in a binary of their own.
add_executable(kolvex_sound_tests
  ${CMAKE_CURRENT_LIST_DIR}/SdlSoundTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlSoundAudio.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SdlSoundAudio.h
  ${CMAKE_CURRENT_LIST_DIR}/SdlSoundTestMain.cpp)
target_link_libraries(kolvex_sound_tests PRIVATE kolvex_platform Qt6::Widgets GTest::gtest)
target_compile_definitions(kolvex_sound_tests PRIVATE
  KOLVEX_PICTURE_DIR="${KOLVEX_PICTURE_DIR}" KOLVEX_GAME_DIR="${KOLVEX_GAME_DIR}")
add_dependencies(kolvex_sound_tests kolvex_sound)
if(TARGET kolvex_sounds)
  add_dependencies(kolvex_sound_tests kolvex_sounds)
endif()
gtest_discover_tests(kolvex_sound_tests
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS "sound"
  DISCOVERY_TIMEOUT 60)

# Reading ahead starts before the application object exists, so its test is a
# program of its own that makes the application object only after the reading.
add_executable(kolvex_read_ahead_tests ${CMAKE_CURRENT_LIST_DIR}/ReadAheadBeforeApplication_main.cpp)
target_link_libraries(kolvex_read_ahead_tests PRIVATE kolvex_platform Qt6::Widgets GTest::gtest GTest::gtest_main)
target_compile_definitions(kolvex_read_ahead_tests PRIVATE KOLVEX_GAME_DIR="${KOLVEX_GAME_DIR}")
if(TARGET kolvex_pictures)
  add_dependencies(kolvex_read_ahead_tests kolvex_pictures)
endif()
gtest_discover_tests(kolvex_read_ahead_tests
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" DISCOVERY_TIMEOUT 60)
