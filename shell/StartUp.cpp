// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the main window: folders, dialogs, pictures, the pattern folder check.

#include <QDir>
#include <QFileInfo>

#include "core/RoundRules.h"
#include "core/SettingsRecord.h"
#include "screen/PlayerTexts.h"
#include "shell/HelpTexts.h"
#include "shell/TForm1.h"

namespace shell {

bool TForm1::FormCreate() {
  core::takeSettings(game_, core::kDefaultSettings);
  game_.ProgName = QStringLiteral("Kolvex");
  folders_ = gameFoldersFor(services_.appDir, services_.environment);
  game_.AppDir = folders_.program;
  // The folder the designer saves into; portable it holds the shipped patterns too.
  game_.PatternDir = folders_.ownPatterns;
  game_.PictureDir = folders_.pictures;
  SaveDialog1.InitialDir = game_.PatternDir;
  SaveDialog1.DefaultExt = QStringLiteral("zrn");
  SaveDialog1.Filter = QString::fromUtf8(screen::texts::kPatternFilter);
  OpenDialog1.Filter = QString::fromUtf8(screen::texts::kPatternFilter);
  OpenDialog1.InitialDir = folders_.shippedPatterns;
  OfferPatternPlaces();
  screen_.PlaceHotSpots();

  // Every picture must be there before anything is drawn: a missing one ends
  // the program with a message naming it, before any window shows.
  try {
    screen_.LoadPictures(game_.PictureDir, services_.pictures);
  } catch (const platform::PictureError& failure) {
    services_.dialogs.messageDlg(QString::fromUtf8(failure.what()), platform::MsgDlgType::Error,
                                 {platform::MsgDlgBtn::OK}, 0);
    requestTerminate();
    return false;
  }
  if (folders_.layout == Layout::System)
    MakeOwnPatternFolder();
  else if (!EnsureDirectory(game_.PatternDir)) {
    requestTerminate();
    return false;
  }
  screen_.placeBoardSpotOverBoard();
  core::choosePaintColour(game_, core::clBlue);
  screen_.Canvas().setBrushColor(game_.PaintColor);
  core::backToStart(game_);
  ReadSettings();
  KeepTheLogsRecentRounds();
  // Only now is it known whether the sound was left switched off: then the
  // game starts in silence, as a teacher who switched it off expects.
  PlayMusic(QStringLiteral("start.mid"));
  return true;
}

// A child's first "Öffnen" shows the shipped patterns, and the class's and
// the user's own are one click away; saving starts in the user's own. The
// class's folder is offered only while it can be reached, and for saving
// only while the user may write there (a share is often read-only for
// children). In the portable folder the shipped patterns and the user's own
// are one folder, which the side bar only names beside a class's folder.
void TForm1::OfferPatternPlaces() {
  using platform::FilePlace;
  const FilePlace shipped{folders_.shippedPatterns, QString::fromUtf8(screen::texts::kShippedPatternsPlace)};
  const FilePlace own{folders_.ownPatterns, QString::fromUtf8(screen::texts::kOwnPatternsPlace)};
  const QString& classFolder = folders_.classPatterns;
  const QString classLabel = QString::fromUtf8(screen::texts::kClassPatternsPlace);
  const FilePlace classToOpen{classFolder, classLabel, FilePlace::Offered::WhereListed};
  const FilePlace classToSave{classFolder, classLabel, FilePlace::Offered::WhereWritable};
  if (folders_.layout == Layout::System) {
    OpenDialog1.Places = {shipped};
    if (!classFolder.isEmpty()) OpenDialog1.Places.push_back(classToOpen);
    OpenDialog1.Places.push_back(own);
    SaveDialog1.Places = {own};
    if (!classFolder.isEmpty()) SaveDialog1.Places.push_back(classToSave);
    // The install is only read: no way into it from the save dialog.
    SaveDialog1.NotOffered = folders_.installFolders;
  } else if (!classFolder.isEmpty()) {
    OpenDialog1.Places = {shipped, classToOpen};
    SaveDialog1.Places = {shipped, classToSave};
  }
}

// The message announces rather than asks ("Lege es neu an!"), so Escape goes
// along with it as OK does. Only "&Abbrechen", or closing the message, ends
// the program.
bool TForm1::EnsureDirectory(const QString& Folder) {
  if (QDir::setCurrent(Folder)) return true;
  const platform::ModalResult answer = services_.dialogs.messageDlg(
      QString::fromUtf8(screen::texts::kPatternFolderMissingBefore) + Folder +
          QString::fromUtf8(screen::texts::kPatternFolderMissingAfter),
      platform::MsgDlgType::Information,
      {platform::MsgDlgBtn::OK, platform::MsgDlgBtn::Abort, platform::MsgDlgBtn::Help}, kQuestionHelp,
      helpText(HelpTopic::PatternFolderMissing), platform::EscapeKey::PressesOK);
  if (answer != platform::ModalResult::OK) {
    requestTerminate();
    return false;
  }
  if (QDir().mkdir(Folder)) return true;
  services_.dialogs.messageDlg(QString::fromUtf8(screen::texts::kPatternFolderNotMadeBefore) + Folder +
                                   QString::fromUtf8(screen::texts::kPatternFolderNotMadeAfter),
                               platform::MsgDlgType::Warning, {platform::MsgDlgBtn::OK, platform::MsgDlgBtn::Help},
                               kFailureHelp, helpText(HelpTopic::PatternFolderNotMade));
  return false;
}

// The question about a missing "Reihen" belongs to the portable folder. A
// user's own folder that cannot be made (a full or write-protected home) is
// reported once; the shipped patterns can still be played, and a later save
// reports its own failure.
void TForm1::MakeOwnPatternFolder() {
  const QString& Folder = game_.PatternDir;
  if (QDir().mkpath(Folder) && QDir::setCurrent(Folder)) return;
  services_.dialogs.messageDlg(QString::fromUtf8(screen::texts::kPatternFolderNotMadeBefore) + Folder +
                                   QString::fromUtf8(screen::texts::kPatternFolderNotMadeAfter),
                               platform::MsgDlgType::Warning, {platform::MsgDlgBtn::OK, platform::MsgDlgBtn::Help},
                               kFailureHelp, helpText(HelpTopic::PatternFolderNotMade, Layout::System));
}

}  // namespace shell
