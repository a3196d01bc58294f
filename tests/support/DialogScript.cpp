// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/DialogScript.h"

#include <QAbstractButton>
#include <QApplication>
#include <QWindow>
#include <QtTest/QTest>

namespace testing_support {

// The timer fires in whatever event loop is running, also the one a modal dialog waits in; that is
// how the script gets its turn while the code under test is blocked.
DialogScript::DialogScript(std::vector<Step> steps) : steps_(std::move(steps)) {
  QObject::connect(&poll_, &QTimer::timeout, [this] { tick(); });
  sinceLastStep_.start();
  poll_.start(10);
}

void DialogScript::tick() {
  auto* dialog = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!failures_.empty() || played_ == steps_.size()) {
    // Whatever is still open after the last step, or after a failure, is in the way.
    if (dialog) {
      if (failures_.empty()) failures_.push_back("a dialog stayed open after the last step");
      dialog->reject();
    }
    return;
  }
  const Step& step = steps_[played_];
  // A dialog with another title is left alone, and the step goes on waiting until ten seconds have
  // passed since the last one.
  if (!dialog || !dialog->isVisible() || dialog->windowTitle() != step.title) {
    if (sinceLastStep_.elapsed() > 10000)
      failures_.push_back("no dialog \"" + step.title.toStdString() + "\" came up for step " +
                          std::to_string(played_ + 1));
    return;
  }
  step.act(*dialog);
  if (dialog->isVisible())
    failures_.push_back("step " + std::to_string(played_ + 1) + " left \"" + step.title.toStdString() + "\" open");
  ++played_;
  sinceLastStep_.restart();
}

void closeThroughTheWindowSystem(QMessageBox& dialog) { dialog.windowHandle()->close(); }

// Without a focused widget the key goes to the dialog itself.
void pressEscape(QMessageBox& dialog) {
  QWidget* focused = dialog.focusWidget();
  QTest::keyClick(focused ? focused : &dialog, Qt::Key_Escape);
}

// If no button has this caption nothing is clicked, the dialog stays open, and tick() reports the
// step as a failure.
std::function<void(QMessageBox&)> click(const QString& buttonText) {
  return [buttonText](QMessageBox& dialog) {
    for (QAbstractButton* button : dialog.buttons())
      if (button->text() == buttonText) return button->click();
  };
}

}  // namespace testing_support
