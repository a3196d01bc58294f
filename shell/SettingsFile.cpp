// The settings file "Kolvex.ini" beside the program: read as the last step of
// start-up, written by "Ende", which also ends the program.

#include "core/SettingsRecord.h"
#include "platform/FileNames.h"
#include "screen/PlayerTexts.h"
#include "shell/SettingsStore.h"
#include "shell/TForm1.h"

namespace shell {

namespace {

QString settingsFilePath(const QString& appDir) {
  return platform::findFileIgnoringCase(appDir + QStringLiteral("Kolvex.ini"));
}

}  // namespace

void TForm1::ReadSettings() {
  game_.SoundOn = 1;
  game_.OrderedMode = 1;
  game_.HideScore = 0;
  switch (readSettingsFile(settingsFilePath(game_.AppDir), game_.SettingsRecord)) {
    case SettingsFileState::Missing:
      // Without a file the window's first show draws the toolbar.
      return;
    case SettingsFileState::Short:
      dialogs().showMessage(QString::fromUtf8(screen::texts::kSettingsNotReadBefore) + game_.ProgName.str() +
                            QString::fromUtf8(screen::texts::kSettingsNotReadAfter));
      screen_.DrawPlayToolbar();
      break;
    case SettingsFileState::Whole: {
      const core::SettingsFlags flags = core::flagsOf(game_.SettingsRecord);
      game_.SoundOn = flags.soundOn;
      game_.OrderedMode = flags.orderedMode;
      game_.HideScore = flags.hideScore;
      OpenDialog1.FileName = core::lastPatternFileOf(game_.SettingsRecord);
      break;
    }
  }
  screen_.DrawPlayToolbar();
}

void TForm1::sh_EndeMouseUp() {
  core::storeFlags(game_.SettingsRecord, {game_.SoundOn, game_.OrderedMode, game_.HideScore});
  // An empty name keeps the path the record already holds (the one read at start-up).
  if (!OpenDialog1.FileName.isEmpty()) core::storeLastPatternFile(game_.SettingsRecord, OpenDialog1.FileName);
  // Writing is best effort: the player asked to leave, and a lost setting is
  // not worth a question.
  writeSettingsFile(settingsFilePath(game_.AppDir), game_.SettingsRecord);
  requestTerminate();
}

}  // namespace shell
