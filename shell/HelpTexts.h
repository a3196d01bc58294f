#pragma once
// What the "&Hilfe" button of a message dialog explains. The texts are written
// for the teacher who installed or runs the game, not for the child playing.

#include <QString>

namespace shell {

// The help for the dialog with this help context and message text (the text
// as the game passes it, carriage returns included); empty when the game has
// nothing to say about that dialog.
QString helpText(int helpContext, const QString& message);

}  // namespace shell
