// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays a test's part on Qt's real message boxes: while the code under test
// waits in a modal dialog, the script acts on each dialog as it comes up.

#include <QElapsedTimer>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// Something the test does to the dialog with the title `title` once that is
// the active modal window. Every step ends that showing of the dialog.
struct Step {
  QString title;
  std::function<void(QMessageBox&)> act;
};

// Plays its steps on the modal dialogs as they come up, one after the other.
// A step that leaves its dialog open, or a dialog that does not come up within
// seconds, is a failure; the modal dialogs are then rejected, so that the test
// ends and fails instead of waiting for ever.
class DialogScript {
 public:
  explicit DialogScript(std::vector<Step> steps);

  std::size_t stepsPlayed() const { return played_; }
  const std::vector<std::string>& failures() const { return failures_; }

 private:
  void tick();

  std::vector<Step> steps_;
  std::size_t played_ = 0;
  std::vector<std::string> failures_;
  QTimer poll_;
  QElapsedTimer sinceLastStep_;
};

// What the window manager sends for the title bar's close button or Alt+F4.
void closeThroughTheWindowSystem(QMessageBox& dialog);

// Escape as typed: it goes to the focused button first, which passes it on.
void pressEscape(QMessageBox& dialog);

// Clicks the dialog's button with this caption ("&Hilfe", "OK", ...).
std::function<void(QMessageBox&)> click(const QString& buttonText);

}  // namespace testing_support
