// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QuestionBox.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace platform {

void QuestionBox::showEvent(QShowEvent* event) {
  // The box is shown again after "&Hilfe": that showing starts unanswered.
  closedWithoutAnswer_ = false;
  QMessageBox::showEvent(event);
}

void QuestionBox::closeEvent(QCloseEvent* event) {
  // QMessageBox would click the button it takes for Escape, or refuse the
  // close when it finds none; QDialog just rejects, which ends exec().
  closedWithoutAnswer_ = true;
  QDialog::closeEvent(event);
}

void QuestionBox::keyPressEvent(QKeyEvent* event) {
  // With an escape button set, Escape presses it as usual; without one it
  // closes the box, so that it answers as a close request does.
  if (event->matches(QKeySequence::Cancel) && !escapeButton()) {
    close();
    return;
  }
  QMessageBox::keyPressEvent(event);
}

}  // namespace platform
