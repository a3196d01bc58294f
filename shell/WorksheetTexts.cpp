// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/WorksheetTexts.h"

#include <iterator>

#include "screen/PlayerTexts.h"

namespace shell {

// Converts the UTF-8 texts afresh on each call, so the caller owns its copy. The window's command
// and the command line both build their sheets with it.
patterns::WorksheetTexts worksheetTexts() {
  namespace texts = screen::texts;
  // The loop below runs to kColorFamilyCount: a shorter table would be read past its end, and a
  // longer one would lose names unnoticed.
  static_assert(std::size(texts::kColourFamilyNames) == core::kColorFamilyCount);
  // Filled by position: two texts swapped here would still compile and land under the wrong
  // heading.
  patterns::WorksheetTexts worksheet{QString::fromUtf8(texts::kWorksheetHeading),
                                     QString::fromUtf8(texts::kWorksheetHeadingBefore),
                                     QString::fromUtf8(texts::kAnswerKeyHeading),
                                     QString::fromUtf8(texts::kAnswerKeyHeadingBefore),
                                     QString::fromUtf8(texts::kWorksheetNameAndDate),
                                     QString::fromUtf8(texts::kWorksheetColourThese),
                                     QString::fromUtf8(texts::kWorksheetFooter),
                                     {}};
  for (int family = 0; family < core::kColorFamilyCount; ++family)
    worksheet.colourNames[std::size_t(family)] = QString::fromUtf8(texts::kColourFamilyNames[family]);
  return worksheet;
}

}  // namespace shell
