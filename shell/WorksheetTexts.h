// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worksheets' texts, from the game's texts.

#include "patterns/Worksheet.h"

namespace shell {

patterns::WorksheetTexts worksheetTexts();

}  // namespace shell
