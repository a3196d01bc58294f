#pragma once
// What the "&Hilfe" button of a message dialog explains. The texts are written
// for the teacher who installed or runs the game, not for the child playing.

#include <QString>

namespace shell {

// The help contexts the game's dialogs carry, as it was designed: one for
// questions, one for failures.
constexpr int kQuestionHelp = 909;
constexpr int kFailureHelp = 900;

// The situations a dialog of the game offers help for.
enum class HelpTopic {
  PatternFolderMissing,  // "Reihen" is not beside the program: make it?
  PatternFolderNotMade,  // "Reihen" could not be made
  PatternNotRead,        // a pattern file could not be read
  PatternNotWritten,     // a pattern file could not be written
  OverwritePattern,      // saving would replace an existing pattern
};

// The help for the dialog of this situation.
QString helpText(HelpTopic topic);

}  // namespace shell
