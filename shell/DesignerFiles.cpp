// SPDX-License-Identifier: GPL-3.0-or-later
// The designer's "Öffnen" and "Speichern".

#include <QFileInfo>
#include <exception>

#include "core/RoundRules.h"
#include "patterns/PatternFile.h"
#include "platform/FileNames.h"
#include "shell/PatternFileTexts.h"
#include "shell/TForm1.h"

namespace shell {

// An unsaved drawing is offered for saving first; it stays on the board until
// a file has been read in its place. Colour, grid, count and name change only
// once the whole record has been read; a failure later in the sequence is
// reported the same way and rolls nothing back.
void TForm1::sh_EOpenMouseUp() {
  if (!OfferToSaveTheDrawing()) return;
  const QString fileInPlace = OpenDialog1.FileName;
  if (!OpenDialog1.Execute(dialogs())) return;
  const QString path = OpenDialog1.FileName;
  try {
    patterns::ReadPatternFile(path, game_.PatternRecord);
    Pause(200);
    patterns::TakePatternRecord(game_);
    core::settleDrawing(game_);  // the board shows the file as it is stored
    patterns::SetPatternNameFromPath(game_, path);
    screen_.DrawPattern();
    screen_.DrawPatternName(patternTitle(path));
    // The next save proposes the file just opened; one of the install's
    // (a shipped pattern) under its name in the user's own folder.
    SaveDialog1.FileName =
        liesInTheInstall(folders_, path) ? folders_.ownPatterns + platform::fileNamePart(path) : path;
  } catch (const std::exception&) {
    showReadError(dialogs(), path, folders_.layout);
    OpenDialog1.FileName = fileInPlace;
  }
}

// The record is filled before the overwrite question, so a declined save still
// leaves the drawing in the record, where "Abbruch" finds it.
bool TForm1::sh_ESaveMouseUp() {
  if (!SaveDialog1.Execute(dialogs())) return false;
  const QString path = SaveDialog1.FileName;
  bool written = false;
  try {
    patterns::FillPatternRecord(game_);
    // The install is only read: a save into it fails as into any folder
    // that takes no file, even for root.
    if (liesInTheInstall(folders_, path)) {
      showWriteError(dialogs(), path, folders_);
      // The next save proposes the same name where it can be saved.
      SaveDialog1.FileName = folders_.ownPatterns + platform::fileNamePart(path);
      return false;
    }
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isDir() && !confirmOverwrite(dialogs())) return false;
    patterns::WritePatternFile(path, game_.PatternRecord);
    written = true;
    core::settleDrawing(game_);
    // The saved file is now the pattern in place ("Abbruch" and "Fertig"
    // bring it to the board): the title line and the next "Öffnen" name it,
    // and "Ende" keeps it as the last pattern.
    OpenDialog1.FileName = path;
    patterns::SetPatternNameFromPath(game_, path);
    screen_.DrawPatternName(patternTitle(path));
  } catch (const std::exception&) { showWriteError(dialogs(), path, folders_); }
  return written;
}

}  // namespace shell
