// The settings file "Kolvex.ini" beside the program: read as the last step of
// start-up, written by "Ende", which also ends the program.

#include "core/TForm1.h"
#include "platform/FileNames.h"
#include "shell/SettingsRecord.h"
#include "shell/SettingsStore.h"

namespace core {

namespace {

QString settingsFilePath(const QString& appDir) {
  return platform::findFileIgnoringCase(appDir + QStringLiteral("Kolvex.ini"));
}

}  // namespace

void TForm1::ReadSettings() {
  SoundOn = 1;
  OrderedMode = 1;
  HideScore = 0;
  switch (shell::readSettingsFile(settingsFilePath(AppDir), SettingsRecord)) {
    case shell::SettingsFileState::Missing:
      // Without a file the window's first show draws the toolbar.
      return;
    case shell::SettingsFileState::Short:
      dialogs().showMessage(QStringLiteral("Fehler beim Lesen von ") + ProgName.str() + QStringLiteral(".INI"));
      DrawPlayToolbar();
      break;
    case shell::SettingsFileState::Whole: {
      const shell::SettingsFlags flags = shell::flagsOf(SettingsRecord);
      SoundOn = flags.soundOn;
      OrderedMode = flags.orderedMode;
      HideScore = flags.hideScore;
      OpenDialog1.FileName = shell::lastPatternFileOf(SettingsRecord);
      break;
    }
  }
  DrawPlayToolbar();
}

void TForm1::sh_EndeMouseUp() {
  shell::storeFlags(SettingsRecord, {SoundOn, OrderedMode, HideScore});
  // An empty name keeps the path the record already holds (the one read at start-up).
  if (!OpenDialog1.FileName.isEmpty()) shell::storeLastPatternFile(SettingsRecord, OpenDialog1.FileName);
  // Writing is best effort: the player asked to leave, and a lost setting is
  // not worth a question.
  shell::writeSettingsFile(settingsFilePath(AppDir), SettingsRecord);
  requestTerminate();
}

}  // namespace core
