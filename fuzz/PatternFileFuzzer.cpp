// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes what the game makes of any file a teacher may choose in the open
// dialog: ReadPatternFile on the file's bytes, then TakePatternRecord, the
// path every open command takes, on one game state for the whole run and
// without a window. Files of any length and content arrive here.
//
// Properties checked for every input:
// - the read succeeds exactly when the file holds at least 132 bytes, and
//   fails only with the game's own PatternFileError (which the handlers catch);
// - a successful read puts the first 132 bytes into the record, and taking it
//   gives the colour at offset 28, the cells from offset 32 unchanged, and the
//   number of nonzero cells;
// - a failed read leaves the record as it was, and the pattern, colour and
//   count alone.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/Color.h"
#include "fuzz/FuzzFiles.h"
#include "patterns/PatternFile.h"
#include "patterns/PatternFileError.h"

namespace {

using core::kCellCount;
using core::kCellsOffset;
using core::kColorOffset;
using core::kPatternFileSize;

std::uint32_t colourAt(const std::uint8_t* bytes) {
  return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
         std::uint32_t(bytes[3]) << 24;
}

void checkTaken(const core::GameVariables& game, const std::uint8_t* data) {
  if (std::memcmp(game.PatternRecord.bytes.data(), data, kPatternFileSize) != 0)
    fuzzing::fail("the record is not the file's first 132 bytes");
  if (game.PaintColor != colourAt(data + kColorOffset)) fuzzing::fail("the colour is not the one at offset 28");
  if (!std::equal(game.Pattern.begin(), game.Pattern.end(), data + kCellsOffset))
    fuzzing::fail("the pattern is not the cells from offset 32");
  const auto fields =
      std::count_if(data + kCellsOffset, data + kCellsOffset + kCellCount, [](std::uint8_t cell) { return cell != 0; });
  if (game.PatternCount != fields) fuzzing::fail("the count is not the number of nonzero cells");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One state for the whole run, as the game keeps one: each input meets the
  // record and pattern the inputs before it left.
  static core::GameVariables& game = *new core::GameVariables;
  const QString path = fuzzing::inputFolder() + QStringLiteral("Gefunden.zrn");
  fuzzing::writeInput(path, data, size);

  const core::PatternRecord recordBefore = game.PatternRecord;
  const core::Grid patternBefore = game.Pattern;
  const core::TColor colourBefore = game.PaintColor;
  const std::uint8_t countBefore = game.PatternCount;

  bool read = true;
  try {
    patterns::ReadPatternFile(path, game.PatternRecord);
  } catch (const patterns::PatternFileError&) { read = false; }
  // Any other failure escapes and ends the run as a crash.

  if (read != (size >= kPatternFileSize)) fuzzing::fail("read succeeded or failed against the file's length");
  if (read) {
    patterns::TakePatternRecord(game);
    checkTaken(game, data);
    return 0;
  }
  if (game.PatternRecord.bytes != recordBefore.bytes) fuzzing::fail("a short read changed the record");
  if (game.Pattern != patternBefore || game.PaintColor != colourBefore || game.PatternCount != countBefore)
    fuzzing::fail("a failed read changed the game");
  return 0;
}
