// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FailureReport.h"

namespace platform {

// Runs the handler and turns an escaping std::exception into a message box; anything thrown of
// another type passes on to the caller.
void runReportingFailures(Dialogs& dialogs, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& failure) {
    QString text = QString::fromUtf8(failure.what());
    if (!text.endsWith(QLatin1Char('.'))) text += QLatin1Char('.');
    dialogs.showMessage(text);
  }
}

}  // namespace platform
