// SPDX-License-Identifier: GPL-3.0-or-later
#include "patterns/PatternFile.h"

#include <algorithm>

#include "patterns/PatternFileError.h"
#include "platform/FileNames.h"
#include "platform/RecordFile.h"

namespace patterns {

namespace {

std::uint8_t countFields(const core::Grid& grid) {
  return std::uint8_t(std::count_if(grid.begin(), grid.end(), [](std::uint8_t cell) { return cell != 0; }));
}

}  // namespace

// Either the whole record arrives or the read fails; bytes after the first
// record are ignored. A file that is too short changes nothing: the record
// still holds the last pattern read or saved, which "Abbruch" in the designer
// brings back to the board (half of a broken file over it would make a
// pattern of two).
void ReadPatternFile(const QString& path, core::PatternRecord& record) {
  auto arrived = record.bytes;
  const qint64 got = platform::readRecordFile(path, arrived);
  if (got < 0) throw PatternFileError(path, QStringLiteral("cannot open pattern file"));
  if (got < qint64(arrived.size())) throw PatternFileError(path, QStringLiteral("pattern file too short"));
  record.bytes = arrived;
}

// In a folder shared read-only, a pattern file that may be written is still updated.
void WritePatternFile(const QString& path, const core::PatternRecord& record) {
  if (!platform::writeRecordFile(path, record.bytes))
    throw PatternFileError(path, QStringLiteral("cannot write pattern file"));
}

void TakePatternRecord(core::GameVariables& game) {
  game.PaintColor = game.PatternRecord.color();
  game.Pattern = game.PatternRecord.cells();
  game.PatternCount = countFields(game.Pattern);
}

void FillPatternRecord(core::GameVariables& game) {
  game.PatternRecord.setColor(game.PaintColor);
  game.PatternRecord.setCells(game.Pattern);
  game.PatternCount = countFields(game.Pattern);
}

void SetPatternNameFromPath(core::GameVariables& game, const QString& path) {
  game.PatternName = platform::fileNamePart(path);
}

}  // namespace patterns
