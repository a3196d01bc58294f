// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Dialogs.h"

#include <algorithm>
#include <iterator>

#include "platform/FolderAccess.h"

namespace platform {

namespace {

// Runs the file and colour dialogs through the Dialogs interface. Each Execute hands over the
// component's current fields and overwrites FileName or Color only when a choice comes back, so
// cancelling keeps the earlier value. For file dialogs, setupOf first leaves out the places that
// offeredNow refuses.
bool offeredNow(const FilePlace& place) {
  switch (place.offered) {
    case FilePlace::Offered::Always: return true;
    case FilePlace::Offered::WhereListed: return mayListFolder(place.folder);
    case FilePlace::Offered::WhereWritable: return mayWriteIntoFolder(place.folder);
  }
  return false;
}

FileDialogSetup setupOf(const OpenDialog& dialog) {
  std::vector<FilePlace> places;
  // Filters into a copy and keeps the order; dialog.Places stays whole, so a folder refused now
  // can be offered at the next Execute.
  std::copy_if(dialog.Places.begin(), dialog.Places.end(), std::back_inserter(places), offeredNow);
  return FileDialogSetup{dialog.InitialDir, dialog.FileName, dialog.Filter, dialog.DefaultExt, places,
                         dialog.NotOffered};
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
