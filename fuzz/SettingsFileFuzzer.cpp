// Fuzzes what the game makes of any "Kolvex.ini" it finds beside itself: the
// reading step of start-up (ReadSettings, which also draws the toolbar with
// the flags it read) and, after it, "Ende" writing the record back.
//
// Properties checked for every input:
// - a file shorter than 254 bytes gives the one read error message and the
//   defaults; a longer one is read without a message from its first 254 bytes;
// - the flags are taken byte for byte, and the remembered path is the stored
//   bytes as UTF-8, or as Latin-1 when they are not UTF-8, at most 250 long;
// - "Ende" then writes exactly 254 bytes: the flags as read, the path cut to
//   at most 250 bytes of whole UTF-8 characters, the rest of the record as it
//   was read; and reading that file again gives the start of the same path.

#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz/FuzzGame.h"
#include "shell/SettingsRecord.h"

namespace {

using core::kSettingsFileSize;
using core::SettingsBytes;

const QString kReadError = QStringLiteral("Fehler beim Lesen von Kolvex.INI");

bool isUtf8(const QByteArray& bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  // decode() is lazy: the bytes are only looked at when made into a string.
  const QString text = decoder.decode(bytes);
  return !decoder.hasError();
}

// The path the game should take from a record read whole.
void checkPathTaken(const QString& taken, const std::uint8_t* record) {
  const std::size_t length = std::min<std::size_t>(record[shell::kPathLengthByte], shell::kPathCapacity);
  const QByteArray stored(reinterpret_cast<const char*>(record + shell::kPathFirstByte), qsizetype(length));
  if (isUtf8(stored)) {
    // Qt's decoder drops a byte order mark in front, the only text it may leave out.
    const QByteArray again = taken.toUtf8();
    if (again != stored && QByteArray("\xEF\xBB\xBF") + again != stored)
      fuzzing::fail("a UTF-8 path was not taken as it is stored");
  } else if (taken != QString::fromLatin1(stored)) {
    fuzzing::fail("a path that is not UTF-8 was not taken as Latin-1");
  }
}

QByteArray fileContent(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) fuzzing::fail("\"Ende\" left no settings file");
  return file.readAll();
}

void checkWritten(const QByteArray& written, const shell::SettingsFlags& flags, const QString& chosen,
                  const SettingsBytes& recordBefore) {
  if (written.size() != qsizetype(kSettingsFileSize)) fuzzing::fail("\"Ende\" did not write 254 bytes");
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(written.constData());
  if (bytes[shell::kSoundOnByte] != flags.soundOn || bytes[shell::kOrderedModeByte] != flags.orderedMode ||
      bytes[shell::kHideScoreByte] != flags.hideScore)
    fuzzing::fail("\"Ende\" did not write the flags as they were");

  if (chosen.isEmpty()) {
    // Nothing chosen: the path bytes go back as the record holds them.
    if (std::memcmp(bytes + shell::kPathLengthByte, recordBefore.data() + shell::kPathLengthByte,
                    kSettingsFileSize - shell::kPathLengthByte) != 0)
      fuzzing::fail("\"Ende\" changed the stored path although none was chosen");
    return;
  }
  const std::size_t length = bytes[shell::kPathLengthByte];
  if (length > shell::kPathCapacity) fuzzing::fail("\"Ende\" wrote a path length above 250");
  const QByteArray stored = written.mid(qsizetype(shell::kPathFirstByte), qsizetype(length));
  const QByteArray whole = chosen.toUtf8();
  if (!whole.startsWith(stored)) fuzzing::fail("\"Ende\" wrote a path that is not the start of the chosen one");
  if (!isUtf8(stored)) fuzzing::fail("\"Ende\" cut the path inside a character");
  if (stored.size() < whole.size() && whole.size() <= qsizetype(shell::kPathCapacity))
    fuzzing::fail("\"Ende\" cut a path that fits");
  if (stored.size() + 4 <= qsizetype(shell::kPathCapacity) && stored.size() < whole.size())
    fuzzing::fail("\"Ende\" cut more than one character too many");
  if (std::memcmp(bytes + shell::kPathFirstByte + length, recordBefore.data() + shell::kPathFirstByte + length,
                  shell::kPathCapacity - length) != 0)
    fuzzing::fail("\"Ende\" changed the record after the path");

  // The next start takes this path; saving it again must not change it.
  SettingsBytes reread{};
  std::copy(bytes, bytes + kSettingsFileSize, reread.begin());
  const QString next = shell::lastPatternFileOf(reread);
  SettingsBytes rewritten = reread;
  shell::storeLastPatternFile(rewritten, next);
  if (rewritten != reread) fuzzing::fail("the path written by \"Ende\" does not come back the same");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  testing_support::TestGame& game = fuzzing::fuzzGame();
  core::TForm1& form = game.form();
  const QString path = game.appDir() + QStringLiteral("Kolvex.ini");
  fuzzing::writeInput(path, data, size);

  // As at start-up: nothing read yet, nothing chosen, nothing shown.
  form.SettingsRecord.fill(0);
  form.OpenDialog1.FileName.clear();
  game.dialogs.shown.clear();

  form.ReadSettings();

  const bool whole = size >= kSettingsFileSize;
  const std::vector<QString> messages = game.dialogs.messages();
  if (whole) {
    if (!messages.empty()) fuzzing::fail("a whole record gave a message");
    if (form.SoundOn != data[0] || form.OrderedMode != data[1] || form.HideScore != data[2])
      fuzzing::fail("the flags were not taken byte for byte");
    checkPathTaken(form.OpenDialog1.FileName, data);
  } else {
    if (messages != std::vector<QString>{kReadError}) fuzzing::fail("a short file did not give the one read error");
    if (form.SoundOn != 1 || form.OrderedMode != 1 || form.HideScore != 0 || !form.OpenDialog1.FileName.isEmpty())
      fuzzing::fail("a short file did not leave the defaults");
    if (std::memcmp(form.SettingsRecord.data(), data, size) != 0)
      fuzzing::fail("a short file's bytes did not arrive in the record");
  }

  const SettingsBytes recordBefore = form.SettingsRecord;
  const shell::SettingsFlags flags{form.SoundOn, form.OrderedMode, form.HideScore};
  const QString chosen = form.OpenDialog1.FileName;
  form.sh_EndeMouseUp();
  if (game.dialogs.messages().size() != messages.size()) fuzzing::fail("\"Ende\" showed a message");
  checkWritten(fileContent(path), flags, chosen, recordBefore);
  return 0;
}
