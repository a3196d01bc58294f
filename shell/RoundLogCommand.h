// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "kolvex --protokoll [--tage N] [--pdf DATEI.pdf]": the summary of the round
// log as text on standard output, or as a one-page PDF, without a window; for
// a teacher who collects the summaries of a class's machines.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace shell {

// `arguments` without the program's name; `logPath` the round log, empty when
// none is kept. The summary covers the `--tage` days up to `now` (7 without,
// "alle" for the whole log). Mistakes in the arguments and a PDF that cannot
// be written are told on `errors` in German. Returns the exit status: 0 when
// the summary was given, 1 when not.
int runRoundLogCommand(const QStringList& arguments, const QString& logPath, const QDateTime& now, QTextStream& out,
                       QTextStream& errors);

}  // namespace shell
