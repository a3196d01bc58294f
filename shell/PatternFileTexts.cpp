// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PatternFileTexts.h"

#include "platform/FileNames.h"
#include "screen/PlayerTexts.h"
#include "shell/HelpTexts.h"

namespace shell {

namespace {

// Common end of the read and write warnings, so both carry the same buttons and help context. The
// dialog's answer is dropped.
void showFileError(platform::Dialogs& dialogs, const QString& lead, const QString& path, const QString& help) {
  dialogs.messageDlg(aboutFile(lead, path), platform::MsgDlgType::Warning,
                     {platform::MsgDlgBtn::OK, platform::MsgDlgBtn::Help}, kFailureHelp, help);
}

}  // namespace

QString aboutFile(const QString& lead, const QString& path) {
  return lead + QString::fromUtf8(screen::texts::kBeforePath) + path;
}

QString patternTitle(const QString& path) {
  return QString::fromUtf8(screen::texts::kPatternTitleBefore) + platform::fileNamePart(path);
}

// The open command calls this before it puts the former file name back, so the path shown is that
// of the file that failed.
void showReadError(platform::Dialogs& dialogs, const QString& path, Layout layout) {
  showFileError(dialogs, QString::fromUtf8(screen::texts::kPatternNotRead), path,
                helpText(HelpTopic::PatternNotRead, layout));
}

// Saving to "Reihen/" below the user's data folder in the system layout gives the
// OwnPatternNotWritten help; saving to a USB stick gives PatternNotWritten. The layout is tested
// first because the portable folder also has an ownPatterns, but no "Meine Muster" to speak of.
void showWriteError(platform::Dialogs& dialogs, const QString& path, const GameFolders& folders) {
  // "Choose „Meine Muster“" is no help where it was "Meine Muster" that refused.
  const bool ownRefused = folders.layout == Layout::System && liesInTheUsersOwnFolder(folders, path);
  showFileError(dialogs, QString::fromUtf8(screen::texts::kPatternNotWritten), path,
                helpText(ownRefused ? HelpTopic::OwnPatternNotWritten : HelpTopic::PatternNotWritten, folders.layout));
}

// Escape and closing the question answer "&Abbrechen": the file stays as it was.
bool confirmOverwrite(platform::Dialogs& dialogs) {
  // The help is asked for without a layout, as its text is the same in both.
  const platform::ModalResult answer =
      dialogs.messageDlg(QString::fromUtf8(screen::texts::kOverwriteQuestion), platform::MsgDlgType::Information,
                         {platform::MsgDlgBtn::OK, platform::MsgDlgBtn::Abort, platform::MsgDlgBtn::Help},
                         kQuestionHelp, helpText(HelpTopic::OverwritePattern));
  // Comparing with OK alone makes any other answer keep the existing file.
  return answer == platform::ModalResult::OK;
}

}  // namespace shell
