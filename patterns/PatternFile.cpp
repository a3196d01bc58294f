// Moving a pattern between a "*.zrn" file, the record image and the game state.

#include <algorithm>

#include "core/TForm1.h"
#include "patterns/PatternFileError.h"
#include "platform/FileNames.h"
#include "platform/RecordFile.h"

namespace core {

namespace {

std::uint8_t countFields(const Grid& grid) {
  return std::uint8_t(std::count_if(grid.begin(), grid.end(), [](std::uint8_t cell) { return cell != 0; }));
}

}  // namespace

// Read-only, so a write-protected pattern opens; anything but a regular file
// (a pipe would wait for a writer for ever) fails at once. Either the whole
// record arrives or the read fails; bytes after the first record are ignored.
// A file that is too short changes nothing: the record still holds the last
// pattern read or saved, which "Abbruch" in the designer brings back to the
// board (half of a broken file over it would make a pattern of two).
void TForm1::ReadPatternFile(const QString& path) {
  auto arrived = PatternRecord.bytes;
  const qint64 got = platform::readRecordFile(path, arrived);
  if (got < 0) throw patterns::PatternFileError(path, QStringLiteral("cannot open pattern file"));
  if (got < qint64(arrived.size())) throw patterns::PatternFileError(path, QStringLiteral("pattern file too short"));
  PatternRecord.bytes = arrived;
}

// A failed save leaves the old file exactly as it was; in a folder shared
// read-only, a pattern file that may be written is still updated.
void TForm1::WritePatternFile(const QString& path) {
  if (!platform::writeRecordFile(path, PatternRecord.bytes))
    throw patterns::PatternFileError(path, QStringLiteral("cannot write pattern file"));
}

void TForm1::TakePatternRecord() {
  PaintColor = PatternRecord.color();
  Pattern = PatternRecord.cells();
  PatternCount = countFields(Pattern);
}

// The reserved bytes stay as the last read file left them.
void TForm1::FillPatternRecord() {
  PatternRecord.setColor(PaintColor);
  PatternRecord.setCells(Pattern);
  PatternCount = countFields(Pattern);
}

void TForm1::SetPatternNameFromPath(const QString& path) { PatternName = platform::fileNamePart(path); }

}  // namespace core
