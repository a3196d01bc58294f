// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes what the game makes of any "Kolvex.ini" it finds beside itself: the
// record read from the file at start-up, and "Ende" writing it back.
//
// Properties checked for every input:
// - a file shorter than 254 bytes reads as short, with its bytes at the front
//   of the record; a longer one reads whole from its first 254 bytes;
// - the flags are taken byte for byte, and the remembered path is the stored
//   bytes as UTF-8, or as Latin-1 when they are not UTF-8, at most 250 long;
// - "Ende" then writes exactly 254 bytes: the flags as read, the path cut to
//   at most 250 bytes of whole UTF-8 characters, the rest of the record as it
//   was read; and reading that file again gives the start of the same path.
//
// The game's own use of the record (the form's flags, the toolbar drawn with
// them, the read error message) is fixed by the settings tests; leaving the
// window out makes an input cost microseconds instead of a millisecond.

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/SettingsRecord.h"
#include "shell/SettingsStore.h"

namespace {

using core::kSettingsFileSize;
using core::SettingsBytes;

// Reports a broken property and aborts, so that libFuzzer keeps the input.
[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "\n*** broken property: %s\n", what);
  std::abort();
}

void writeInput(const QString& path, const std::uint8_t* data, std::size_t size) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) fail("cannot write the input file");
  if (file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
    fail("cannot write the whole input file");
}

// The program folder of the whole run, under TMPDIR (scripts/fuzz.sh points
// that at /dev/shm); removed again when the fuzzer exits.
const QString& settingsPath() {
  static const QTemporaryDir folder;
  static const QString path = folder.isValid() ? folder.filePath(QStringLiteral("Kolvex.ini")) : QString();
  if (path.isEmpty()) fail("cannot make a folder for the settings file");
  return path;
}

bool isUtf8(const QByteArray& bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  // decode() is lazy: the bytes are only looked at when made into a string.
  const QString text = decoder.decode(bytes);
  return !decoder.hasError();
}

// The path the game should take from a record read whole.
void checkPathTaken(const QString& taken, const std::uint8_t* record) {
  const std::size_t length = std::min<std::size_t>(record[core::kPathLengthByte], core::kPathCapacity);
  const QByteArray stored(reinterpret_cast<const char*>(record + core::kPathFirstByte), qsizetype(length));
  if (isUtf8(stored)) {
    // Qt's decoder drops a byte order mark in front, the only text it may leave out.
    const QByteArray again = taken.toUtf8();
    if (again != stored && QByteArray("\xEF\xBB\xBF") + again != stored)
      fail("a UTF-8 path was not taken as it is stored");
  } else if (taken != QString::fromLatin1(stored)) {
    fail("a path that is not UTF-8 was not taken as Latin-1");
  }
}

QByteArray fileContent(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) fail("\"Ende\" left no settings file");
  return file.readAll();
}

void checkWritten(const QByteArray& written, const core::SettingsFlags& flags, const QString& chosen,
                  const SettingsBytes& recordBefore) {
  if (written.size() != qsizetype(kSettingsFileSize)) fail("\"Ende\" did not write 254 bytes");
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(written.constData());
  if (bytes[core::kSoundOnByte] != flags.soundOn || bytes[core::kOrderedModeByte] != flags.orderedMode ||
      bytes[core::kHideScoreByte] != flags.hideScore)
    fail("\"Ende\" did not write the flags as they were");

  if (chosen.isEmpty()) {
    // Nothing chosen: the path bytes go back as the record holds them.
    if (std::memcmp(bytes + core::kPathLengthByte, recordBefore.data() + core::kPathLengthByte,
                    kSettingsFileSize - core::kPathLengthByte) != 0)
      fail("\"Ende\" changed the stored path although none was chosen");
    return;
  }
  const std::size_t length = bytes[core::kPathLengthByte];
  if (length > core::kPathCapacity) fail("\"Ende\" wrote a path length above 250");
  const QByteArray stored = written.mid(qsizetype(core::kPathFirstByte), qsizetype(length));
  const QByteArray whole = chosen.toUtf8();
  if (!whole.startsWith(stored)) fail("\"Ende\" wrote a path that is not the start of the chosen one");
  if (!isUtf8(stored)) fail("\"Ende\" cut the path inside a character");
  if (stored.size() < whole.size() && whole.size() <= qsizetype(core::kPathCapacity))
    fail("\"Ende\" cut a path that fits");
  if (stored.size() + 4 <= qsizetype(core::kPathCapacity) && stored.size() < whole.size())
    fail("\"Ende\" cut more than one character too many");
  if (std::memcmp(bytes + core::kPathFirstByte + length, recordBefore.data() + core::kPathFirstByte + length,
                  core::kPathCapacity - length) != 0)
    fail("\"Ende\" changed the record after the path");

  // The next start takes this path; saving it again must not change it.
  SettingsBytes reread{};
  std::copy(bytes, bytes + kSettingsFileSize, reread.begin());
  const QString next = core::lastPatternFileOf(reread);
  SettingsBytes rewritten = reread;
  core::storeLastPatternFile(rewritten, next);
  if (rewritten != reread) fail("the path written by \"Ende\" does not come back the same");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString& path = settingsPath();
  writeInput(path, data, size);

  // As at start-up: nothing read yet, nothing chosen.
  SettingsBytes record{};
  const shell::SettingsFileState state = shell::readSettingsFile(path, record);

  const std::size_t kept = std::min(size, kSettingsFileSize);
  if (std::memcmp(record.data(), data, kept) != 0) fail("the file's bytes did not arrive in the record");
  if (std::any_of(record.begin() + qsizetype(kept), record.end(), [](std::uint8_t b) { return b != 0; }))
    fail("a short file changed the record after its end");

  core::SettingsFlags flags{1, 1, 0};
  QString chosen;
  if (size >= kSettingsFileSize) {
    if (state != shell::SettingsFileState::Whole) fail("a whole record did not read whole");
    flags = core::flagsOf(record);
    if (flags.soundOn != data[0] || flags.orderedMode != data[1] || flags.hideScore != data[2])
      fail("the flags were not taken byte for byte");
    chosen = core::lastPatternFileOf(record);
    checkPathTaken(chosen, data);
  } else if (state != shell::SettingsFileState::Short) {
    fail("a short file did not read as short");
  }

  // "Ende": the flags, the path if there is one, the file replaced.
  const SettingsBytes recordBefore = record;
  core::storeFlags(record, flags);
  if (!chosen.isEmpty()) core::storeLastPatternFile(record, chosen);
  if (!shell::writeSettingsFile(path, record)) fail("\"Ende\" could not write the settings");
  checkWritten(fileContent(path), flags, chosen, recordBefore);
  return 0;
}
