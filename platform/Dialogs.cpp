#include "platform/Dialogs.h"

namespace platform {

namespace {

FileDialogSetup setupOf(const OpenDialog& dialog) {
  return FileDialogSetup{dialog.InitialDir, dialog.FileName, dialog.Filter,
                         dialog.DefaultExt, dialog.Places,   dialog.NotOffered};
}

}  // namespace

bool OpenDialog::Execute(Dialogs& dialogs) {
  const std::optional<QString> chosen = dialogs.openFile(setupOf(*this));
  if (!chosen) return false;
  FileName = *chosen;
  return true;
}

bool SaveDialog::Execute(Dialogs& dialogs) {
  const std::optional<QString> chosen = dialogs.saveFile(setupOf(*this));
  if (!chosen) return false;
  FileName = *chosen;
  return true;
}

bool ColorDialog::Execute(Dialogs& dialogs) {
  const std::optional<TColor> chosen = dialogs.chooseColor(Color);
  if (!chosen) return false;
  Color = *chosen;
  return true;
}

}  // namespace platform
