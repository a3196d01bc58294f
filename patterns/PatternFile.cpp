// Moving a pattern between a "*.zrn" file, the record image and the game state.

#include <QFile>
#include <QSaveFile>
#include <algorithm>

#include "core/TForm1.h"
#include "patterns/PatternFileError.h"
#include "platform/FileNames.h"

namespace core {

namespace {

std::uint8_t countFields(const Grid& grid) {
  return std::uint8_t(std::count_if(grid.begin(), grid.end(), [](std::uint8_t cell) { return cell != 0; }));
}

}  // namespace

// Read-only, so a write-protected pattern opens. Either the whole record
// arrives or the read fails; bytes after the first record are ignored. A file
// that is too short changes nothing: the record still holds the last pattern
// read or saved, which "Abbruch" in the designer brings back to the board
// (half of a broken file over it would make a pattern of two).
void TForm1::ReadPatternFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw patterns::PatternFileError(path, QStringLiteral("cannot open pattern file"));
  auto arrived = PatternRecord.bytes;
  auto* target = reinterpret_cast<char*>(arrived.data());
  const qint64 wanted = qint64(arrived.size());
  qint64 got = 0;
  while (got < wanted) {
    const qint64 n = file.read(target + got, wanted - got);
    if (n <= 0) break;
    got += n;
  }
  if (got < wanted) throw patterns::PatternFileError(path, QStringLiteral("pattern file too short"));
  PatternRecord.bytes = arrived;
}

// Written beside the target and renamed over it only once all bytes are on
// disk: a failed save leaves the old file exactly as it was.
void TForm1::WritePatternFile(const QString& path) {
  QSaveFile file(path);
  // Unbuffered, so that a short write shows here: QSaveFile's commit does not
  // notice a failure while flushing its buffer and would rename a truncated file.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    throw patterns::PatternFileError(path, QStringLiteral("cannot create pattern file"));
  const qint64 size = qint64(PatternRecord.bytes.size());
  // An uncommitted QSaveFile removes its temporary file when it goes.
  if (file.write(reinterpret_cast<const char*>(PatternRecord.bytes.data()), size) != size || !file.flush())
    throw patterns::PatternFileError(path, QStringLiteral("cannot write pattern file"));
  if (!file.commit()) throw patterns::PatternFileError(path, QStringLiteral("cannot write pattern file"));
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
