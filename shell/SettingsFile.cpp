// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file "Kolvex.ini": read as the last step of start-up, written
// by "Ende", which also ends the program. In the portable folder it lies
// beside the program, in the system layout in the user's own
// $XDG_CONFIG_HOME/kolvex/, and a user who has none there starts with the
// values of the first $XDG_CONFIG_DIRS/kolvex/Kolvex.ini, an administrator's
// preset for every user (shell/GameFolders.h). "Einstellungen=fest" in the
// school's "Schule.ini" makes the preset hold: no user's own file is read or
// written.

#include <QDir>
#include <QFileInfo>

#include "core/SettingsRecord.h"
#include "platform/FileNames.h"
#include "platform/RegularFile.h"
#include "screen/PlayerTexts.h"
#include "shell/HelpTexts.h"
#include "shell/PatternFileTexts.h"
#include "shell/SettingsStore.h"
#include "shell/TForm1.h"

namespace shell {

namespace {

// The file "Ende" writes: the user's own.
QString settingsFilePath(const GameFolders& folders) {
  if (folders.layout == Layout::System) return folders.settingsFile;
  return platform::findFileIgnoringCase(folders.settingsFile);
}

// The first preset there is, or none.
QString firstPreset(const GameFolders& folders) {
  for (const QString& preset : folders.presetFiles)
    if (QFileInfo::exists(preset)) return preset;
  return {};
}

// The file start-up reads: the user's own, or, where the user has none, the
// first preset there is. Where the school holds the preset, only the preset:
// in the portable folder that is the one beside the program.
QString settingsToRead(const GameFolders& folders) {
  const QString own = settingsFilePath(folders);
  if (folders.layout == Layout::Portable) return own;
  if (folders.school.settingsHeld) return firstPreset(folders);
  if (QFileInfo::exists(own)) return own;
  const QString preset = firstPreset(folders);
  return preset.isEmpty() ? own : preset;
}

// The portable folder's message is the game's old one in a plain box: there
// is one settings file, beside the program. In the system layout the file may
// be the user's own or the administrator's preset for every user: the message
// names it, and its help says whose it is.
void showSettingsNotRead(platform::Dialogs& dialogs, const GameFolders& folders, const QString& path,
                         const QString& programName) {
  const QString message = QString::fromUtf8(screen::texts::kSettingsNotReadBefore) + programName +
                          QString::fromUtf8(screen::texts::kSettingsNotReadAfter);
  if (folders.layout == Layout::Portable) {
    dialogs.showMessage(message);
    return;
  }
  const HelpTopic topic = path == folders.settingsFile ? HelpTopic::SettingsNotRead : HelpTopic::PresetNotRead;
  dialogs.messageDlg(aboutFile(message, path), platform::MsgDlgType::Warning,
                     {platform::MsgDlgBtn::OK, platform::MsgDlgBtn::Help}, kFailureHelp,
                     helpText(topic, folders.layout));
}

// In the system layout the last pattern may be one the administrator opened
// for the preset, in a folder no child may enter: "Öffnen" then starts in the
// shipped patterns rather than in front of a locked door. "Ende" still keeps
// the path.
bool proposedByOeffnen(const GameFolders& folders, const QString& lastPattern) {
  return folders.layout == Layout::Portable || platform::mayReadRegularFile(lastPattern);
}

}  // namespace

void TForm1::ReadSettings() {
  core::takeSettings(game_, core::kDefaultSettings);
  const QString path = settingsToRead(folders_);
  switch (readSettingsFile(path, game_.SettingsRecord)) {
    case SettingsFileState::Missing:
      // Without a file the window's first show draws the toolbar.
      return;
    case SettingsFileState::Short:
      showSettingsNotRead(dialogs(), folders_, path, game_.ProgName.str());
      screen_.DrawPlayToolbar();
      break;
    case SettingsFileState::Whole: {
      core::takeSettings(game_, core::flagsOf(game_.SettingsRecord));
      const QString lastPattern = core::lastPatternFileOf(game_.SettingsRecord);
      if (proposedByOeffnen(folders_, lastPattern)) OpenDialog1.FileName = lastPattern;
      break;
    }
  }
  screen_.DrawPlayToolbar();
}

void TForm1::sh_EndeMouseUp() {
  logEndingRound();
  core::storeFlags(game_.SettingsRecord, core::settingsOf(game_));
  // An empty name keeps the path the record already holds (the one read at start-up).
  if (!OpenDialog1.FileName.isEmpty()) core::storeLastPatternFile(game_.SettingsRecord, OpenDialog1.FileName);
  // Writing is best effort: the player asked to leave, and a lost setting is
  // not worth a question. Where the school holds the settings nothing is
  // written: the next start takes the preset again, whatever was switched.
  if (!folders_.school.settingsHeld) {
    const QString path = settingsFilePath(folders_);
    if (folders_.layout == Layout::System) QDir().mkpath(QFileInfo(path).absolutePath());
    writeSettingsFile(path, game_.SettingsRecord);
  }
  requestTerminate();
}

}  // namespace shell
