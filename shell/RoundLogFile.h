// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The round log as the teacher's side reads it: the rounds it holds, and
// emptying it.

#include <QString>
#include <vector>

#include "core/RoundRecord.h"

namespace shell {

// The rounds of the log at `path`, in its order; none when there is no log
// or no regular file there. Lines that are no round are passed over.
std::vector<core::RoundRecord> roundsInLogFile(const QString& path);

// Removes the log at `path`; the next round begins a new one. True when no
// log is left there (also when there was none).
bool emptyRoundLog(const QString& path);

}  // namespace shell
