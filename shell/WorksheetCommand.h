// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "kolvex --arbeitsblatt MUSTER.zrn [...] [--schwer [--runde N]] [--loesung]
// --pdf DATEI.pdf": a term's worksheets at once, written as one PDF without a
// window and without touching the settings.

#include <QStringList>
#include <QTextStream>

namespace shell {

// `arguments` without the program's name. Reads every pattern first, then
// writes the PDF: one sheet per pattern, each followed by its answer key with
// "--loesung". What goes wrong is told on `errors` in German (a pattern that
// cannot be read with the game's own read message), and then no PDF is
// written. Returns the exit status: 0 written, 1 not.
int runWorksheetCommand(const QStringList& arguments, QTextStream& errors);

}  // namespace shell
