// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a written PDF says, read back with poppler's pdftotext.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace testing_support {

// The standard output of `program`; empty when it fails or takes over a minute.
inline QString outputOf(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of one page (from 1), laid out as on the page.
inline QString pageText(const QString& pdf, int page) {
  return outputOf(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                                                QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
}

}  // namespace testing_support
