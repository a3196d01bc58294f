// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the file fuzzers share: a folder of their own for the input file, and
// the report of a broken property.

#include <QString>
#include <cstddef>
#include <cstdint>

namespace fuzzing {

// A folder under TMPDIR (scripts/fuzz.sh points that at /dev/shm) that lives
// for the whole run, with a trailing '/'.
const QString& inputFolder();

// Writes the input as the file at `path`, replacing what was there.
void writeInput(const QString& path, const std::uint8_t* data, std::size_t size);

// Reports a broken property with the input that broke it and aborts, so that
// libFuzzer keeps the input as a crash.
[[noreturn]] void fail(const char* what);

}  // namespace fuzzing
