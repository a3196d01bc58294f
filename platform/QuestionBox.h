// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A message box whose answer to being closed is the game's to give. Qt's box
// answers a close request (title bar button, Alt+F4, the window manager) with
// the button Escape presses, and refuses the close when it has none; a
// question whose Escape presses OK would so take a close for OK. This box
// ends on a close request without any button and notes that, so the caller
// can answer as "Abbrechen" would.

#include <QMessageBox>

namespace platform {

class QuestionBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

  // Whether the last showing ended through a close request (or Escape, unless
  // an escape button is set) rather than a button.
  bool closedWithoutAnswer() const { return closedWithoutAnswer_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool closedWithoutAnswer_ = false;
};

}  // namespace platform
