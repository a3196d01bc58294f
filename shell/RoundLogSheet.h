// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The round log's summary as the teacher reads it: a sheet of German tables,
// the same on the screen, on paper and on the command line.

#include <QDateTime>

#include "core/RoundSummary.h"
#include "patterns/TableSheet.h"

namespace shell {

// The sheet of `summary`, made at `made` (the footer's date and time).
patterns::TableSheet roundLogSheet(const core::RoundSummary& summary, const QDateTime& made);

}  // namespace shell
