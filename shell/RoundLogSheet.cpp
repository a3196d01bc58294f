// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/RoundLogSheet.h"

#include <algorithm>

#include "screen/PlayerTexts.h"

namespace shell {

namespace texts = screen::texts;

namespace {

// A sheet of thirty days fits one page in letters a teacher reads; a longer
// period lists its latest days and sums up the earlier ones.
constexpr std::size_t kDaysListed = 31;

// The kind of a mistake is the index into both lists of names, in kindsTable and pairsTable. A
// kind added without its texts would read past their end, so it stops the build here.
static_assert(std::size(texts::kMistakeKinds) == core::kMistakeKindCount);
static_assert(std::size(texts::kMistakeKindsShort) == core::kMistakeKindCount);

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

QString date(QDate day) { return day.toString(QStringLiteral("dd.MM.yyyy")); }

// German whatever the machine's language: the weekday from the game's own names.
QString dayWithWeekday(QDate day) {
  // Qt counts the weekdays from 1 (Monday) to 7 (Sunday), the names from 0. The day must be a
  // valid date: an invalid one has weekday 0 and would give the index -1.
  return text(texts::kWeekdays[day.dayOfWeek() - 1]) + QLatin1Char(' ') + date(day);
}

// Pads with a zero: 5 becomes "05", 12 stays "12".
QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// Only the leading figure goes without padding. 3599 seconds fill in 59 and "59"; 3725 seconds
// fill in 1 hour, "02" minutes (62 % 60) and "05" seconds.
QString playTime(int seconds) {
  if (seconds < 3600) return text(texts::kLogMinutes).arg(seconds / 60).arg(twoDigits(seconds % 60));
  return text(texts::kLogHours).arg(seconds / 3600).arg(twoDigits(seconds / 60 % 60)).arg(twoDigits(seconds % 60));
}

QString level(bool ordered) { return text(ordered ? texts::kWorksheetLeicht : texts::kWorksheetSchwer); }

// The pattern as the teacher named its file, without the ".zrn" the game adds.
QString patternName(const QString& name) {
  // Works on a copy and drops the ending in either case of letters. A name that is nothing but
  // ".zrn" is empty afterwards and gets the text for an unnamed pattern.
  QString shown = name;
  if (shown.endsWith(QStringLiteral(".zrn"), Qt::CaseInsensitive)) shown.chop(4);
  return shown.isEmpty() ? text(texts::kLogUnnamedPattern) : shown;
}

// The length is taken from the array's type, so each table can have its own number of headings.
template <std::size_t N>
QStringList columns(const char* const (&names)[N]) {
  QStringList list;
  for (const char* name : names) list.push_back(text(name));
  return list;
}

// Today and the whole log have sentences of their own; only the last one names a number of days.
QString periodLine(const core::RoundSummary& summary) {
  if (summary.days == 1) return text(texts::kLogPeriodToday).arg(date(summary.to));
  if (summary.days == core::kAllDays) return text(texts::kLogPeriodAll).arg(date(summary.from), date(summary.to));
  return text(texts::kLogPeriodDays).arg(summary.days).arg(date(summary.from), date(summary.to));
}

QString totalsLine(const core::RoundSummary& summary) {
  // The sentence for a single round has no place for the number of rounds, so its values begin
  // with the playing time.
  if (summary.rounds == 1)
    return text(texts::kLogTotalsOneRound).arg(playTime(summary.seconds)).arg(summary.right).arg(summary.wrong);
  return text(texts::kLogTotals)
      .arg(summary.rounds)
      .arg(playTime(summary.seconds))
      .arg(summary.right)
      .arg(summary.wrong);
}

patterns::SheetTable daysTable(const core::RoundSummary& summary) {
  patterns::SheetTable table{text(texts::kLogDaysHeading), columns(texts::kLogDaysColumns)};
  table.whenEmpty = text(texts::kLogNoRounds);
  const std::vector<core::DayOfPlay>& days = summary.daysPlayed;
  // The number of days left out at the front, which relies on daysPlayed running from the oldest
  // to the latest. 40 days give 40 - 31 = 9; 20 days give 20 - 20 = 0, as the minimum keeps the
  // unsigned difference from wrapping round.
  const std::size_t earlier = days.size() - std::min(days.size(), kDaysListed);
  int earlierRounds = 0;
  for (std::size_t i = 0; i < days.size(); ++i) {
    if (i < earlier) {
      earlierRounds += days[i].rounds;
      continue;
    }
    table.rows.push_back({dayWithWeekday(days[i].day), QString::number(days[i].rounds), playTime(days[i].seconds)});
  }
  if (earlier > 0) table.note = text(texts::kLogEarlierDays).arg(earlier).arg(earlierRounds);
  return table;
}

patterns::SheetTable patternsTable(const core::RoundSummary& summary) {
  patterns::SheetTable table{text(texts::kLogPatternsHeading), columns(texts::kLogPatternsColumns)};
  // Pattern and level are words; the columns after them hold figures.
  table.leftAligned = 2;
  const QString none = text(texts::kLogNone);
  bool anyNotFinished = false;
  for (const core::PatternResults& results : summary.patterns) {
    // The mark's width in spaces after a finished round's time keeps the times in line.
    const QString mark = text(texts::kLogNotFinishedMark);
    const QString notFinished = results.latestFinished ? QString(mark.size(), QLatin1Char(' ')) : mark;
    // One pattern whose latest round was not finished is enough to bring the note that explains
    // the mark.
    anyNotFinished = anyNotFinished || !results.latestFinished;
    // The best time and the fewest wrong clicks may be absent. Their presence is tested, not their
    // value, so a round without a mistake shows "0" and not the text for none.
    table.rows.push_back({patternName(results.pattern), level(results.ordered), QString::number(results.rounds),
                          results.bestSeconds ? playTime(*results.bestSeconds) : none,
                          results.fewestWrong ? QString::number(*results.fewestWrong) : none,
                          playTime(results.latestSeconds) + notFinished, QString::number(results.latestWrong)});
  }
  if (anyNotFinished) table.note = text(texts::kLogNotFinishedNote);
  return table;
}

patterns::SheetTable kindsTable(const core::RoundSummary& summary) {
  patterns::SheetTable table{text(texts::kLogKindsHeading), columns(texts::kLogKindsColumns)};
  table.whenEmpty = text(texts::kLogNoWrongClicks);
  // Without a wrong click the table keeps no rows, and its text for the empty case stands instead
  // of a list of zeros. With at least one, every kind is listed, also those that count 0.
  if (summary.wrong == 0) return table;
  for (std::size_t kind = 0; kind < summary.mistakesByKind.size(); ++kind)
    table.rows.push_back({text(texts::kMistakeKinds[kind]), QString::number(summary.mistakesByKind[kind])});
  return table;
}

patterns::SheetTable pairsTable(const core::RoundSummary& summary) {
  patterns::SheetTable table{text(texts::kLogPairsHeading)};
  table.whenEmpty = text(texts::kLogNoWrongClicks);
  table.leftAligned = 2;
  for (const core::ConfusedPair& pair : summary.mostConfused) {
    // The pair carries no kind, so it is worked out from the two numbers, the clicked one first,
    // and then serves as index into the short names.
    const auto kind = std::size_t(core::classifyMistake(pair.clicked, pair.wanted));
    table.rows.push_back({text(texts::kLogPair).arg(pair.clicked).arg(pair.wanted).arg(pair.times),
                          text(texts::kMistakeKindsShort[kind])});
  }
  return table;
}

}  // namespace

// All tables and both lines above them come from the same summary, so their figures speak of the
// same period.
patterns::TableSheet roundLogSheet(const core::RoundSummary& summary, const QDateTime& made) {
  return patterns::TableSheet{
      text(texts::kLogTitle),
      {periodLine(summary), totalsLine(summary)},
      {daysTable(summary), patternsTable(summary), kindsTable(summary), pairsTable(summary)},
      text(texts::kLogFooter).arg(date(made.date()), made.time().toString(QStringLiteral("HH:mm"))),
  };
}

}  // namespace shell
