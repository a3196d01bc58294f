// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program is asked for on its command line: the game (with or
// without "--vollbild"), the help, or, without a window, worksheets or the
// summary of the round log.

#include <QString>
#include <QStringList>

namespace shell {

enum class ProgramMode { Game, Help, Worksheets, RoundLog };

// `arguments` without the program's name. "--help" wins over everything.
ProgramMode programModeOf(const QStringList& arguments);

// What "--help" prints: every option, in German.
QString usageText();

}  // namespace shell
