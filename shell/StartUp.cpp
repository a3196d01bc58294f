// Start-up of the main window: folders, dialogs, pictures, the pattern folder check.

#include <QDir>
#include <QFileInfo>

#include "screen/Layout.h"
#include "screen/PlayerTexts.h"
#include "shell/HelpTexts.h"
#include "shell/TForm1.h"

namespace shell {

QString pictureFolder(const QString& appDir) { return appDir + QStringLiteral("Bilder/"); }

bool TForm1::FormCreate() {
  game_.OrderedMode = 1;
  game_.SoundOn = 1;
  game_.HideScore = 0;
  game_.ProgName = QStringLiteral("Kolvex");
  game_.AppDir = services_.appDir;
  if (!game_.AppDir.isEmpty() && !game_.AppDir.endsWith(QLatin1Char('/'))) game_.AppDir += QLatin1Char('/');
  game_.PatternDir = game_.AppDir + QStringLiteral("Reihen/");
  game_.PictureDir = pictureFolder(game_.AppDir);
  SaveDialog1.InitialDir = game_.PatternDir;
  SaveDialog1.DefaultExt = QStringLiteral("zrn");
  SaveDialog1.Filter = QString::fromUtf8(screen::texts::kPatternFilter);
  OpenDialog1.InitialDir = game_.PatternDir;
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
  if (!EnsureDirectory(game_.PatternDir)) {
    requestTerminate();
    return false;
  }
  screen_.Shape1->setBounds(screen::kBoard.x(), screen::kBoard.y(), screen::kBoard.width(), screen::kBoard.height());
  game_.PaintColor = core::clBlue;
  screen_.Canvas().setBrushColor(game_.PaintColor);
  game_.GameState = core::gsChoose;
  ReadSettings();
  // Only now is it known whether the sound was left switched off: then the
  // game starts in silence, as a teacher who switched it off expects.
  PlayMusic(QStringLiteral("start.mid"));
  return true;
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

}  // namespace shell
