// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the "&Hilfe" button of a message dialog explains. The texts are written
// for the teacher who installed or runs the game, not for the child playing.

#include <QString>

#include "shell/GameFolders.h"

namespace shell {

// The help contexts the game's dialogs carry, as it was designed: one for
// questions, one for failures.
constexpr int kQuestionHelp = 909;
constexpr int kFailureHelp = 900;

// The situations a dialog of the game offers help for.
enum class HelpTopic {
  PatternFolderMissing,  // "Reihen" is not beside the program: make it? (portable only)
  PatternFolderNotMade,  // "Reihen" could not be made (system: the user's own)
  PatternNotRead,        // a pattern file could not be read
  PatternNotWritten,     // a pattern file could not be written
  OverwritePattern,      // saving would replace an existing pattern
  // System layout only (the portable folder's read error of "Kolvex.ini" is
  // a plain message without help, and its own folder is "Reihen"):
  OwnPatternNotWritten,  // the user's own "Meine Muster" refused a pattern file
  SettingsNotRead,       // the user's own "Kolvex.ini" could not be read
  PresetNotRead,         // the administrator's preset could not be read
};

// The help for the dialog of this situation. Where the portable folder's text
// sends the teacher to "Reihen" beside the program, the system layout's says
// where the patterns are there: "Muster des Spiels" and "Meine Muster" in the
// file dialog, the user's own folder, and an install that is never written.
// The topics of the system layout alone have one text for either layout.
QString helpText(HelpTopic topic, Layout layout = Layout::Portable);

}  // namespace shell
