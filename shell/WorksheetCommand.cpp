// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/WorksheetCommand.h"

#include <QLocale>
#include <optional>
#include <variant>

#include "patterns/PatternFile.h"
#include "patterns/PatternFileError.h"
#include "patterns/Worksheet.h"
#include "platform/PagePrinting.h"
#include "screen/PlayerTexts.h"
#include "shell/PatternFileTexts.h"
#include "shell/WorksheetTexts.h"

namespace shell {

namespace {

constexpr int kWritten = 0;
constexpr int kNotWritten = 1;
// Highest round accepted, itself included; the range check and the message that states the range
// both use it, so they cannot drift apart.
constexpr int kLastRound = 9999;

// An empty list or path here means "not given". requestOf hands a request out only once both are
// filled.
struct WorksheetRequest {
  QStringList patternPaths;
  QString pdfPath;
  patterns::WorksheetChoice choice;
};

// What the teacher typed wrong, in German, with the way to the help.
QString mistake(const QString& what) {
  return what + QString::fromUtf8("\nAufruf: kolvex --arbeitsblatt MUSTER.zrn [--schwer [--runde N]] [--loesung] "
                                  "--pdf DATEI.pdf\nMehr dazu: kolvex --help\n");
}

// Walks the arguments once, in any order: patterns pile up in the order given, while a repeated
// option overwrites its earlier value. The first mistake ends the walk, and the QString
// alternative then carries the finished message instead of a request.
std::variant<WorksheetRequest, QString> requestOf(const QStringList& arguments) {
  WorksheetRequest request;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    // Takes the argument after the current option and moves the loop's own index onto it, so that
    // it is not read again as a pattern. With "--runde" at index 2 it returns argument 3, and the
    // loop goes on at 4. At the end of the list it returns nothing and leaves the index alone.
    const auto value = [&]() -> std::optional<QString> {
      if (i + 1 >= arguments.size()) return std::nullopt;
      return arguments[++i];
    };
    if (argument == QStringLiteral("--arbeitsblatt")) continue;
    if (argument == QStringLiteral("--schwer")) {
      request.choice.order = patterns::NumberOrder::Changing;
    } else if (argument == QStringLiteral("--loesung") || argument == QString::fromUtf8("--lösung")) {
      request.choice.withAnswerKey = true;
    } else if (argument == QStringLiteral("--pdf")) {
      const std::optional<QString> path = value();
      if (!path || path->isEmpty()) return mistake(QString::fromUtf8("Nach --pdf fehlt der Name der PDF-Datei."));
      request.pdfPath = *path;
    } else if (argument == QStringLiteral("--runde")) {
      bool isNumber = false;
      // A missing value becomes an empty string, which toInt rejects as it does "abc", so both get
      // the same message as 0 or 10000.
      const int round = value().value_or(QString()).toInt(&isNumber);
      if (!isNumber || round < 1 || round > kLastRound)
        return mistake(QString::fromUtf8("Nach --runde gehört eine Zahl von 1 bis %1.").arg(kLastRound));
      request.choice.round = round;
    } else if (argument.startsWith(QStringLiteral("--"))) {
      return mistake(QString::fromUtf8("Unbekannte Angabe: %1").arg(argument));
    } else {
      request.patternPaths.push_back(argument);
    }
  }
  // Checked only after the loop, because patterns and "--pdf" may stand anywhere among the
  // arguments.
  if (request.patternPaths.isEmpty()) return mistake(QString::fromUtf8("Es ist kein Muster angegeben."));
  if (request.pdfPath.isEmpty()) return mistake(QString::fromUtf8("Es ist keine PDF-Datei angegeben (--pdf DATEI.pdf)."));
  return request;
}

// The game's own message, with its line breaks as a terminal shows them.
QString fileMessage(const char* lead, const QString& path) {
  // The text marks its line breaks with '\r', which would send a terminal's cursor back over the
  // line already printed.
  QString message = aboutFile(QString::fromUtf8(lead), path);
  return message.replace(QLatin1Char('\r'), QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace

int runWorksheetCommand(const QStringList& arguments, QTextStream& errors) {
  const std::variant<WorksheetRequest, QString> parsed = requestOf(arguments);
  if (const QString* wrong = std::get_if<QString>(&parsed)) {
    errors << *wrong;
    return kNotWritten;
  }
  const WorksheetRequest& request = std::get<WorksheetRequest>(parsed);

  // Every pattern is read before anything is written: one that cannot be read
  // leaves no PDF behind.
  std::vector<patterns::WorksheetPattern> sheets;
  // The sheets keep the order of the command line, and the first unreadable pattern ends the
  // command.
  for (const QString& path : request.patternPaths) {
    core::PatternRecord record;
    try {
      patterns::ReadPatternFile(path, record);
    } catch (const patterns::PatternFileError&) {
      errors << fileMessage(screen::texts::kPatternNotRead, path);
      return kNotWritten;
    }
    sheets.push_back(patterns::WorksheetPattern{patterns::worksheetName(path), record.cells(), record.color()});
  }

  // The list is moved in, so `sheets` must not be used below this line.
  const patterns::Worksheets worksheets(std::move(sheets), request.choice, worksheetTexts());
  const bool written = platform::writePdf(
      request.pdfPath, platform::paperOf(QLocale()), worksheets.pageCount(),
      [&worksheets](QPainter& painter, QSize area, int dotsPerInch, int page) {
        worksheets.drawPage(painter, area, dotsPerInch, page);
      });
  if (!written) {
    errors << fileMessage(screen::texts::kPatternNotWritten, request.pdfPath);
    return kNotWritten;
  }
  return kWritten;
}

}  // namespace shell
