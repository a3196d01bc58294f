// SPDX-License-Identifier: GPL-3.0-or-later
// Leaving the designer: "Abbruch", "Fertig" and closing the window.

#include "core/RoundRules.h"
#include "platform/Dialogs.h"
#include "screen/PlayerTexts.h"
#include "shell/TForm1.h"

namespace shell {

namespace {

platform::ModalResult askToSaveTheDrawing(platform::Dialogs& dialogs, const platform::MsgDlgButtons& buttons) {
  return dialogs.messageDlg(QString::fromUtf8(screen::texts::kUnsavedDrawingQuestion), platform::MsgDlgType::Warning,
                            buttons, 0);
}

}  // namespace

// The board comes back from the record (the last file read or saved), in the
// state that fits it: no pattern means choosing one, a finished round its
// congratulation, otherwise the round as it stood. Colour, name, painted grid
// and counters are left as they are.
void TForm1::sh_EEscMouseUp() {
  const core::BoardAfterDesigner board = core::leaveDesigner(game_);
  // The frame of the last field drawn has no place over the round's screen.
  resetKeyboardFrame();
  screen_.ShowBackground();
  switch (board) {
    case core::BoardAfterDesigner::ChoosePattern:
      screen_.ClearFieldArea();
      screen_.DrawPlayToolbar();
      sh_OpenMouseUp();
      break;
    case core::BoardAfterDesigner::Congratulation:
      screen_.DrawPlayToolbar();
      screen_.DrawPainted();
      showCongratulation();
      screen_.DrawScorePanel();
      break;
    case core::BoardAfterDesigner::StoppedRound:
      screen_.DrawPlayToolbar();
      screen_.DrawPainted();
      screen_.DrawScorePanel();
      screen_.DrawTargetPanel();
      break;
  }
}

// A drawing is never lost to a save that did not happen: when the teacher
// wants it saved and the save does not complete, the designer stays open.
// Nor to a question left unanswered: "&Nein" lets the drawing go, but the
// question closed through the window system or with Escape takes "Fertig"
// back, as "Abbrechen" does where the question offers it.
void TForm1::sh_EFertigMouseUp() {
  if (!game_.DesignDirty) {
    sh_EEscMouseUp();
    if (game_.PatternIsEmpty()) {
      Pause(100);
      screen_.DrawPrompt();
    }
    return;
  }
  const platform::ModalResult answer =
      askToSaveTheDrawing(dialogs(), {platform::MsgDlgBtn::Yes, platform::MsgDlgBtn::No});
  if (answer == platform::ModalResult::No) {
    sh_EEscMouseUp();
    return;
  }
  if (answer != platform::ModalResult::Yes) return;
  if (!sh_ESaveMouseUp()) return;
  // A new round with the saved pattern; ResetRound clears RoundDone first, so
  // "Abbruch" never congratulates here.
  ResetRound();
  screen_.DrawScorePanel();
  game_.ClearPainted();
  sh_EEscMouseUp();
  NextTarget();
}

// The designer is meant to be left through "Abbruch" or "Fertig"; the window
// system's close command is a third way out, and a teacher's drawing must not
// vanish through it unasked.
bool TForm1::FormCloseQuery() {
  if (!OfferToSaveTheDrawing()) return false;
  // Saved or let go: the window closes that follow a session's end, which
  // asked here first, do not ask again. A new stroke makes it unsaved again.
  core::settleDrawing(game_);
  logEndingRound();
  return true;
}

// "&Ja" goes on once the drawing is saved, and keeps it when the save did not
// happen; "&Nein" goes on without saving, as the teacher chose. "Abbrechen"
// (and Escape) takes the command back: "Neu" lies next to "Speichern", and a
// close may have been a slip on the task bar.
bool TForm1::OfferToSaveTheDrawing() {
  if (!HasUnsavedDrawing()) return true;
  const platform::ModalResult answer =
      askToSaveTheDrawing(dialogs(), {platform::MsgDlgBtn::Yes, platform::MsgDlgBtn::No, platform::MsgDlgBtn::Cancel});
  if (answer == platform::ModalResult::No) return true;
  return answer == platform::ModalResult::Yes && sh_ESaveMouseUp();
}

bool TForm1::HasUnsavedDrawing() const { return game_.GameState == core::gsDesign && game_.DesignDirty; }

}  // namespace shell
