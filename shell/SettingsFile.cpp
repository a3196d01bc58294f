// The settings file "Kolvex.ini" beside the program: read as the last step of
// start-up, written by "Ende", which also ends the program.

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "core/TForm1.h"
#include "platform/FileNames.h"
#include "shell/SettingsRecord.h"

namespace core {

namespace {

QString settingsFilePath(const QString& appDir) {
  return platform::findFileIgnoringCase(appDir + QStringLiteral("Kolvex.ini"));
}

// Reads the first record into `record`. A short file leaves what it did hold
// in `record` and counts as a failure; bytes after the record are ignored.
bool readRecord(const QString& path, SettingsBytes& record) {
  QFile file(path);
  // Only for reading: a write-protected settings file is still a good one.
  if (!file.open(QIODevice::ReadOnly)) return false;
  const qint64 got = file.read(reinterpret_cast<char*>(record.data()), qint64(record.size()));
  return got == qint64(record.size());
}

// A settings file marked read-only pins the settings: "Ende" leaves it alone.
// (Root could replace it anyway, so the mark is asked for, not the access.)
bool markedReadOnly(const QString& path) {
  const QFileInfo info(path);
  return info.isFile() && !info.permission(QFileDevice::WriteOwner);
}

}  // namespace

void TForm1::ReadSettings() {
  const QString path = settingsFilePath(AppDir);
  SoundOn = 1;
  OrderedMode = 1;
  HideScore = 0;
  // Without a file the window's first show draws the toolbar.
  if (!QFileInfo::exists(path)) return;

  if (readRecord(path, SettingsRecord)) {
    const shell::SettingsFlags flags = shell::flagsOf(SettingsRecord);
    SoundOn = flags.soundOn;
    OrderedMode = flags.orderedMode;
    HideScore = flags.hideScore;
    OpenDialog1.FileName = shell::lastPatternFileOf(SettingsRecord);
  } else {
    dialogs().showMessage(QStringLiteral("Fehler beim Lesen von ") + ProgName.str() + QStringLiteral(".INI"));
    DrawPlayToolbar();
  }
  DrawPlayToolbar();
}

void TForm1::sh_EndeMouseUp() {
  shell::storeFlags(SettingsRecord, {SoundOn, OrderedMode, HideScore});
  // An empty name keeps the path the record already holds (the one read at start-up).
  if (!OpenDialog1.FileName.isEmpty()) shell::storeLastPatternFile(SettingsRecord, OpenDialog1.FileName);

  // Writing is best effort: the player asked to leave, and a lost setting is
  // not worth a question. The new file replaces the old one only when it was
  // written completely, so a failure leaves the old settings as they were.
  const QString path = settingsFilePath(AppDir);
  if (!markedReadOnly(path)) {
    QSaveFile file(path);
    // Unbuffered, so that a short write (a full disk) shows here: QSaveFile's
    // commit does not notice a failure while flushing its buffer and would put
    // a short or empty file in place of the old one. Uncommitted, the
    // temporary file goes with the object.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
      const qint64 size = qint64(SettingsRecord.size());
      if (file.write(reinterpret_cast<const char*>(SettingsRecord.data()), size) == size) file.commit();
    }
  }
  requestTerminate();
}

}  // namespace core
