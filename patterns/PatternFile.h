// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Moving a pattern between a "*.zrn" file, the record image and the game state.

#include <QString>

#include "core/GameVariables.h"
#include "core/PatternRecord.h"

namespace patterns {

// Reads the first 132 bytes of `path` into `record`; throws PatternFileError
// when the file cannot be opened or is too short, and then leaves `record` as
// it was. Read-only, so a write-protected pattern opens; anything but a
// regular file (a pipe would wait for a writer for ever) fails at once.
void ReadPatternFile(const QString& path, core::PatternRecord& record);

// Writes `record` as the whole file `path`; throws PatternFileError when it
// cannot, and then the old file is exactly as it was.
void WritePatternFile(const QString& path, const core::PatternRecord& record);

// The record's colour and cells become the game's pattern.
void TakePatternRecord(core::GameVariables& game);
// The game's colour and pattern go into the record; its reserved bytes stay as
// the last read file left them.
void FillPatternRecord(core::GameVariables& game);
// The pattern's stored name: the file-name part of `path`.
void SetPatternNameFromPath(core::GameVariables& game, const QString& path);

}  // namespace patterns
