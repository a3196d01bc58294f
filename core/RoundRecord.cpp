// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/RoundRecord.h"

#include <QStringList>
#include <algorithm>

namespace core {

namespace {

// Writing and reading share both formats, so changing one leaves the lines of older logs
// unreadable to parseRoundLogLine, and logWithRecentRounds would drop them at its next trim.
constexpr QLatin1StringView kDateFormat("yyyy-MM-dd");
constexpr QLatin1StringView kTimeFormat("HH:mm:ss");
// pairsIn splits at its own literal of the same text, so the two must change together.
constexpr QLatin1StringView kPairSeparator("; ");
constexpr QLatin1StringView kPairWord(" statt ");
// roundLogHeader and roundLogLine each write this many columns, and parseRoundLogLine reads them
// by the fixed positions 0 to 9.
constexpr int kColumns = 10;

QString level(bool ordered) { return ordered ? QStringLiteral("Leicht") : QStringLiteral("Schwer"); }

QString oneLine(QString text) {
  for (QChar& c : text)
    if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) c = QLatin1Char(' ');
  return text;
}

// Empty text fails the conversion. A leading '+' would convert, but roundLogLine writes none, so
// such a number came from elsewhere.
std::optional<int> count(QStringView text) {
  bool ok = false;
  const int value = text.toInt(&ok);
  if (!ok || value < 0 || text.startsWith(QLatin1Char('+'))) return std::nullopt;
  return value;
}

std::optional<int> fieldNumberIn(QStringView text) {
  const std::optional<int> n = count(text);
  if (!n || *n < 1 || *n > 100) return std::nullopt;
  return n;
}

// An empty column is a round without wrong clicks and gives an empty list, not nullopt; splitting
// it would yield one empty part that fails for want of the pair word. One unreadable pair rejects
// the whole column.
std::optional<std::vector<WrongClick>> pairsIn(QStringView text) {
  std::vector<WrongClick> pairs;
  if (text.isEmpty()) return pairs;
  // QStringView splits only at a QStringView.
  for (QStringView pair : text.split(QStringView(u"; "))) {
    // In "47 statt 74" the word is found at 2 and is 7 characters long, so left(2) is "47" and
    // mid(9) is "74".
    const qsizetype word = pair.indexOf(kPairWord);
    if (word < 0) return std::nullopt;
    const std::optional<int> clicked = fieldNumberIn(pair.left(word));
    const std::optional<int> wanted = fieldNumberIn(pair.mid(word + kPairWord.size()));
    // A click on the number wanted is no wrong click: the line is not ours.
    if (!clicked || !wanted || *clicked == *wanted) return std::nullopt;
    pairs.push_back(WrongClick{*clicked, *wanted});
  }
  return pairs;
}

}  // namespace

RoundRecord roundRecordOf(const GameVariables& game, const QDateTime& ended) {
  RoundRecord record;
  record.ended = ended;
  record.pattern = game.PatternName.str();
  record.ordered = game.OrderedMode != 0;
  record.fieldsInPattern = int(std::count_if(game.Pattern.begin(), game.Pattern.end(), [](auto e) { return e != 0; }));
  record.painted = int(std::count_if(game.Painted.begin(), game.Painted.end(), [](auto e) { return e != 0; }));
  record.right = game.Correct;
  record.wrong = game.Errors;
  record.seconds = game.Seconds;
  record.wrongClicks = game.WrongClicks;
  return record;
}

bool worthLogging(const RoundRecord& record) { return record.right + record.wrong > 0; }

// The flag is set only with a record in hand: a round without clicks stays unmarked, and a later
// call can still log it once a click has come. After that, calls give nothing until zeroRound
// clears RoundLogged.
std::optional<RoundRecord> takeEndingRound(GameVariables& game, const QDateTime& now) {
  if (game.RoundLogged) return std::nullopt;
  RoundRecord record = roundRecordOf(game, now);
  if (!worthLogging(record)) return std::nullopt;
  game.RoundLogged = 1;
  return record;
}

QString roundLogHeader() {
  return QStringLiteral("Datum\tUhrzeit\tMuster\tStufe\tFelder\tAngemalt\tRichtig\tFalsch\tSekunden\tFalsche Klicks");
}

QString roundLogLine(const RoundRecord& record) {
  QStringList pairs;
  for (const WrongClick& click : record.wrongClicks)
    pairs << QString::number(click.clicked) + kPairWord + QString::number(click.wanted);
  return QStringList{record.ended.toString(kDateFormat),
                     record.ended.toString(kTimeFormat),
                     oneLine(record.pattern),
                     level(record.ordered),
                     QString::number(record.fieldsInPattern),
                     QString::number(record.painted),
                     QString::number(record.right),
                     QString::number(record.wrong),
                     QString::number(record.seconds),
                     pairs.join(kPairSeparator)}
      .join(QLatin1Char('\t'));
}

std::optional<RoundRecord> parseRoundLogLine(QStringView line) {
  // Text split at '\n' keeps the '\r' of a Windows line end, which would otherwise cling to the
  // last column and spoil its pairs.
  if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
  const QList<QStringView> columns = line.split(QLatin1Char('\t'));
  if (columns.size() != kColumns) return std::nullopt;
  const QDate date = QDate::fromString(columns[0].toString(), kDateFormat);
  const QTime time = QTime::fromString(columns[1].toString(), kTimeFormat);
  if (!date.isValid() || !time.isValid()) return std::nullopt;
  const bool ordered = columns[3] == QLatin1String("Leicht");
  if (!ordered && columns[3] != QLatin1String("Schwer")) return std::nullopt;
  // Columns 4 to 8 in turn: fields, painted, right, wrong, seconds. So numbers[3] below is the
  // wrong count, and numbers[1] > numbers[0] means more painted than the pattern has.
  std::optional<int> numbers[5];
  for (int i = 0; i < 5; ++i) {
    numbers[i] = count(columns[4 + i]);
    if (!numbers[i]) return std::nullopt;
  }
  std::optional<std::vector<WrongClick>> pairs = pairsIn(columns[9]);
  // A wrong count that its pairs do not match is a line cut or mended by hand.
  if (!pairs || qsizetype(pairs->size()) != *numbers[3] || *numbers[1] > *numbers[0]) return std::nullopt;
  // The values are matched to RoundRecord's members by position, so the members and this list must
  // keep the same order.
  return RoundRecord{QDateTime(date, time), columns[2].toString(), ordered, *numbers[0], *numbers[1], *numbers[2],
                     *numbers[3], *numbers[4], std::move(*pairs)};
}

std::optional<QString> logWithRecentRounds(QStringView text, int kept) {
  QStringList rounds;
  for (QStringView line : text.split(QLatin1Char('\n')))
    if (parseRoundLogLine(line)) rounds << line.toString();
  if (rounds.size() <= kept) return std::nullopt;
  // Lines are taken as oldest first, so the surplus goes from the front: with 5003 rounds and 5000
  // kept, the first 3 go.
  rounds.remove(0, rounds.size() - kept);
  rounds.prepend(roundLogHeader());
  return rounds.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace core
