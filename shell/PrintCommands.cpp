// SPDX-License-Identifier: GPL-3.0-or-later
// "Drucken" after a round and in the designer.

#include <QApplication>

#include "patterns/Printing.h"
#include "screen/Layout.h"
#include "screen/PlayerTexts.h"
#include "shell/TForm1.h"

namespace shell {

namespace {

// The hourglass for as long as the printout takes, however it ends.
class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

void TForm1::sh_PrinterMouseUp() {
  try {
    const WaitCursor hourglass;
    patterns::printBoard(game_, services_.printer,
                         {screen::kWindowSize.width(), QString::fromUtf8(screen::texts::kPrintoutHeading)});
  } catch (const platform::PrinterError& failure) {
    // The round stays as it was; the teacher can set up a printer and try again.
    dialogs().messageDlg(QString::fromUtf8(failure.what()), platform::MsgDlgType::Warning, {platform::MsgDlgBtn::OK},
                         0);
  }
}

void TForm1::sh_EprinterMouseUp() { sh_PrinterMouseUp(); }

}  // namespace shell
