// SPDX-License-Identifier: GPL-3.0-or-later
// The random soak as a test. KOLVEX_SOAK_EVENTS and KOLVEX_SOAK_SEED choose
// its length and its seed (scripts/soak.sh runs long ones); the test command
// runs a short one with a fixed seed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "tests/reliability/SoakRun.h"

namespace {

long fromEnvironment(const char* name, long fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::stol(value) : fallback;
}

TEST(Soak, AChildAndATeacherNeitherBreakTheGameNorTouchAFileTheyDidNotMeanTo) {
  reliability::SoakSettings settings;
  settings.events = fromEnvironment("KOLVEX_SOAK_EVENTS", 3000);
  settings.seed = std::uint64_t(fromEnvironment("KOLVEX_SOAK_SEED", 1));
  reliability::SoakRun soak(settings);

  soak.run();

  std::cout << soak.report();
  std::string findings;
  for (const std::string& line : soak.findings()) findings += line + "\n";
  EXPECT_TRUE(soak.findings().empty()) << findings;
  // A run that never got anywhere would prove nothing.
  if (settings.events >= 2000) {
    EXPECT_GT(soak.count("rounds.finished"), 0);
    EXPECT_GT(soak.count("designer.entered"), 0);
    EXPECT_GT(soak.count("save.written"), 0);
    EXPECT_GT(soak.count("read.error.reported"), 0);
    EXPECT_GT(soak.count("write.error.reported"), 0);
    EXPECT_GT(soak.count("close.ended"), 0);
    EXPECT_GT(soak.count("event.view"), 0);
  }
}

}  // namespace
