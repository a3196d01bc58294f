// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A failure that escapes an event handler is shown the way a desktop program
// shows it, and the program goes on: a plain message box with the failure's
// text and a period.

#include <exception>
#include <functional>

#include "platform/Dialogs.h"

namespace platform {

void runReportingFailures(Dialogs& dialogs, const std::function<void()>& handler);

}  // namespace platform
