# SPDX-License-Identifier: GPL-3.0-or-later
# Reliability: a random soak through the real main window, and the checks
# that build the game a second time with sanitizers and fuzz its file readers.
# The fault tests (*_test.cpp here) are kolvex_reliability_tests (tests/CMakeLists.txt).

# The soak runs in a binary of its own, with a pause of its own (SoakRun.cpp says why).
set(KOLVEX_SOAK_DIR ${CMAKE_CURRENT_LIST_DIR})
add_executable(kolvex_soak
  ${KOLVEX_SOAK_DIR}/SoakTest.cpp
  ${KOLVEX_SOAK_DIR}/SoakRun.cpp ${KOLVEX_SOAK_DIR}/SoakRun.h
  ${KOLVEX_SOAK_DIR}/SoakKeysAndTaps.cpp
  ${KOLVEX_SOAK_DIR}/SoakDialogs.cpp ${KOLVEX_SOAK_DIR}/SoakDialogs.h
  ${KOLVEX_SOAK_DIR}/SoakFiles.cpp ${KOLVEX_SOAK_DIR}/SoakFiles.h
  ${KOLVEX_SOAK_DIR}/SoakInvariants.cpp ${KOLVEX_SOAK_DIR}/SoakInvariants.h
  ${KOLVEX_SOAK_DIR}/SoakPrinter.cpp ${KOLVEX_SOAK_DIR}/SoakPrinter.h)
target_link_libraries(kolvex_soak PRIVATE kolvex_test_support GTest::gtest)
kolvex_reuse_precompiled_headers(kolvex_test_platform_support kolvex_soak)
foreach(asset_target IN ITEMS kolvex_pictures kolvex_pattern_files)
  if(TARGET ${asset_target})
    add_dependencies(kolvex_soak ${asset_target})
  endif()
endforeach()
add_test(NAME soak_short COMMAND kolvex_soak)
set_tests_properties(soak_short PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy;KOLVEX_SOAK_EVENTS=3000;KOLVEX_SOAK_SEED=2"
  LABELS "reliability;long"
  TIMEOUT 300)

# The test command also builds the whole game a second time with the address
# and undefined-behaviour sanitizers (build/sanitize, by scripts/sanitize.sh),
# runs every test there, soak included, and with clang gives each file reader
# a minute of fuzzing (scripts/fuzz.sh). The build and the sanitized tests have
# the machine to themselves.
if(NOT KOLVEX_SANITIZE AND NOT KOLVEX_FUZZ)
  set(KOLVEX_SANITIZED_DIR ${CMAKE_BINARY_DIR}/sanitize)
  add_test(NAME sanitized_build
    COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/sanitize.sh --build-dir ${KOLVEX_SANITIZED_DIR} --build-only)
  set_tests_properties(sanitized_build PROPERTIES
    FIXTURES_SETUP kolvex_sanitized RUN_SERIAL TRUE TIMEOUT 1800 LABELS "sanitize;long")
  add_test(NAME sanitized_tests
    COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/sanitize.sh --build-dir ${KOLVEX_SANITIZED_DIR} --test-only)
  set_tests_properties(sanitized_tests PROPERTIES
    FIXTURES_REQUIRED kolvex_sanitized RUN_SERIAL TRUE TIMEOUT 900 LABELS "sanitize;long")
  find_program(KOLVEX_CLANGXX NAMES clang++)
  if(KOLVEX_CLANGXX)
    foreach(reader IN ITEMS pattern_file settings_file bitmap_file)
      add_test(NAME fuzz_${reader}
        COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/fuzz.sh --build-dir ${KOLVEX_SANITIZED_DIR} --no-build
                --seconds 60 ${reader})
      # One core each: two fuzzers share the machine, and no timing depends on them.
      set_tests_properties(fuzz_${reader} PROPERTIES
        FIXTURES_REQUIRED kolvex_sanitized TIMEOUT 300 LABELS "sanitize;fuzz;long")
    endforeach()
  endif()
endif()
