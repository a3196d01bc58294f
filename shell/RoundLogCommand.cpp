// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/RoundLogCommand.h"

#include <QLocale>
#include <optional>
#include <variant>

#include "core/RoundSummary.h"
#include "patterns/TableSheet.h"
#include "platform/PagePrinting.h"
#include "screen/PlayerTexts.h"
#include "shell/PatternFileTexts.h"
#include "shell/RoundLogFile.h"
#include "shell/RoundLogSheet.h"

namespace shell {

namespace {

constexpr int kGiven = 0;
constexpr int kNotGiven = 1;
// Ten years of school days: more is a typing mistake.
constexpr int kMostDays = 3660;

// The defaults stand for an option that is not given, so a bare "--protokoll" prints the proposed
// period as text.
struct SummaryRequest {
  int days = core::kProposedPeriod;
  QString pdfPath;  // empty: the text on standard output
};

// The usage lines end in a newline of their own, so the caller streams the message as it is.
QString mistake(const QString& what) {
  return what + QString::fromUtf8("\nAufruf: kolvex --protokoll [--tage N] [--pdf DATEI.pdf]\n"
                                  "Mehr dazu: kolvex --help\n");
}

// Reads the arguments from left to right and stops at the first mistake, whose finished message
// takes the request's place. An option given twice counts with its last value: "--tage 7 --tage
// 30" asks for 30 days.
std::variant<SummaryRequest, QString> requestOf(const QStringList& arguments) {
  SummaryRequest request;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    // Empty after the last argument, so an option without its value fails its own check below.
    const QString value = i + 1 < arguments.size() ? arguments[i + 1] : QString();
    if (argument == QStringLiteral("--protokoll")) continue;
    if (argument == QStringLiteral("--tage")) {
      // Steps over the value, which the loop would otherwise take for an option.
      ++i;
      bool isNumber = false;
      const int days = value.toInt(&isNumber);
      // Compared before the number is judged, because toInt fails on the word. "0", "3661" and a
      // missing value all end in the mistake below.
      if (value == QStringLiteral("alle")) {
        request.days = core::kAllDays;
      } else if (!isNumber || days < 1 || days > kMostDays) {
        return mistake(QString::fromUtf8("Nach --tage gehört eine Zahl von 1 bis %1 oder „alle“.").arg(kMostDays));
      } else {
        request.days = days;
      }
    } else if (argument == QStringLiteral("--pdf")) {
      ++i;
      // An empty name must not get through: in the request it would mean text on standard output.
      if (value.isEmpty()) return mistake(QString::fromUtf8("Nach --pdf fehlt der Name der PDF-Datei."));
      request.pdfPath = value;
    } else {
      return mistake(QString::fromUtf8("Unbekannte Angabe: %1").arg(argument));
    }
  }
  return request;
}

}  // namespace

int runRoundLogCommand(const QStringList& arguments, const QString& logPath, const QDateTime& now, QTextStream& out,
                       QTextStream& errors) {
  const std::variant<SummaryRequest, QString> parsed = requestOf(arguments);
  if (const QString* wrong = std::get_if<QString>(&parsed)) {
    errors << *wrong;
    return kNotGiven;
  }
  const SummaryRequest& request = std::get<SummaryRequest>(parsed);
  // Comes after the arguments, so a mistyped option is told even where no log is kept.
  if (logPath.isEmpty()) {
    errors << QString::fromUtf8(screen::texts::kLogSwitchedOff) << '\n';
    return kNotGiven;
  }
  const patterns::TableSheet sheet =
      roundLogSheet(core::summarizeRounds(roundsInLogFile(logPath), now.date(), request.days), now);
  if (request.pdfPath.isEmpty()) {
    out << patterns::tableSheetText(sheet);
    return kGiven;
  }
  const bool written = platform::writePdf(request.pdfPath, platform::paperOf(QLocale()), 1,
                                          [&sheet](QPainter& painter, QSize area, int dotsPerInch, int) {
                                            patterns::drawTableSheet(painter, area, dotsPerInch, sheet);
                                          });
  if (!written) {
    QString message = aboutFile(QString::fromUtf8(screen::texts::kPatternNotWritten), request.pdfPath);
    // Carriage returns in the message become newlines for the error stream.
    errors << message.replace(QLatin1Char('\r'), QLatin1Char('\n')) << '\n';
    return kNotGiven;
  }
  return kGiven;
}

}  // namespace shell
