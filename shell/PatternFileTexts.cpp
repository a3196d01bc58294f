#include "shell/PatternFileTexts.h"

#include "platform/FileNames.h"

namespace shell {

namespace {

// The "&Hilfe" button's topic for file failures and for the overwrite question.
constexpr int kFileErrorHelp = 900;
constexpr int kOverwriteHelp = 909;

void showFileError(platform::Dialogs& dialogs, const QString& lead, const QString& path) {
  // The path on its own line, indented by five spaces.
  dialogs.messageDlg(lead + QStringLiteral("\r\r     ") + path, platform::MsgDlgType::Warning,
                     {platform::MsgDlgBtn::OK, platform::MsgDlgBtn::Help}, kFileErrorHelp);
}

}  // namespace

QString patternTitle(const QString& path) { return QStringLiteral("Muster: ") + platform::fileNamePart(path); }

void showReadError(platform::Dialogs& dialogs, const QString& path) {
  showFileError(dialogs, QStringLiteral("Fehler beim Lesen der Datei "), path);
}

void showWriteError(platform::Dialogs& dialogs, const QString& path) {
  showFileError(dialogs, QStringLiteral("Fehler beim Schreiben der Datei "), path);
}

// Escape and closing the question answer "&Abbrechen": the file stays as it was.
bool confirmOverwrite(platform::Dialogs& dialogs) {
  const platform::ModalResult answer = dialogs.messageDlg(
      QStringLiteral("Datei schon vorhanden!\r\rSoll ich sie überschreiben?"), platform::MsgDlgType::Information,
      {platform::MsgDlgBtn::OK, platform::MsgDlgBtn::Abort, platform::MsgDlgBtn::Help}, kOverwriteHelp);
  return answer == platform::ModalResult::OK;
}

}  // namespace shell
