// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's dialogs, on Qt's own (non-native) dialogs so that they look the
// same everywhere and speak German through the loaded Qt translation.

#include <QPointer>
#include <QWidget>
#include <functional>

#include "platform/Dialogs.h"

namespace platform {

class QtDialogs : public Dialogs {
 public:
  QtDialogs() = default;

  // Dialogs are centred over this window once it exists, else on the screen.
  void setParentWindow(QWidget* parent) { parent_ = parent; }
  // Called before every dialog shows (start-up's questions come before the
  // game's window).
  void setBeforeShowing(std::function<void()> beforeShowing) { beforeShowing_ = std::move(beforeShowing); }

  std::optional<QString> openFile(const FileDialogSetup& setup) override;
  std::optional<QString> saveFile(const FileDialogSetup& setup) override;
  std::optional<TColor> chooseColor(TColor initial) override;
  ModalResult messageDlg(const QString& text, MsgDlgType type, const MsgDlgButtons& buttons, int helpContext,
                         const QString& helpText, EscapeKey escape) override;
  void showMessage(const QString& text) override;
  std::optional<ChoiceAnswer> askChoice(const ChoiceQuestion& question) override;
  bool print(int pageCount, const DrawPage& draw) override;
  std::optional<PageViewAnswer> viewPage(const PageView& view) override;

 private:
  QPointer<QWidget> parent_;
  void aboutToShow() const {
    if (beforeShowing_) beforeShowing_();
  }

  std::function<void()> beforeShowing_;
};

// The application's title, the caption of plain message boxes.
QString applicationTitle();

}  // namespace platform
