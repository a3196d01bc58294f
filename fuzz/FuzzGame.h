#pragma once
// One started game for a whole fuzzing run. Starting a game (a window, the
// pictures, the settings) costs far more than one input, so every input is
// fed to the same game, whose state the fuzz target sets back as the program
// would have it at that point.

#include <QString>
#include <cstddef>
#include <cstdint>

#include "core/TForm1.h"
#include "tests/support/TestGame.h"

namespace fuzzing {

// The game, created on first use with an offscreen Qt application; its
// program folder lies under TMPDIR (scripts/fuzz.sh points that at /dev/shm).
testing_support::TestGame& fuzzGame();

// Writes the input as the file at `path`, replacing what was there.
void writeInput(const QString& path, const std::uint8_t* data, std::size_t size);

// Reports a broken property with the input that broke it and aborts, so that
// libFuzzer keeps the input as a crash.
[[noreturn]] void fail(const char* what);

}  // namespace fuzzing
