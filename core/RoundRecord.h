// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the teacher gets back from a round: one record per round that ended,
// written as one line of the round log, a tab-separated text a spreadsheet
// opens. The record is taken from the game state when the round ends; taking
// it changes nothing the child sees or hears.
//
// A line holds, separated by tabs: the date (2026-12-18) and the time
// (09:41:07) the round ended, the pattern's name, "Leicht" or "Schwer",
// the fields of the pattern, the fields painted, the right and the wrong
// clicks, the seconds, and the wrong clicks in the order they came, each as
// "clicked statt wanted", separated by "; ".

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

#include "core/GameVariables.h"

namespace core {

struct RoundRecord {
  QDateTime ended;
  QString pattern;
  bool ordered = true;  // "Leicht"; false: "Schwer"
  int fieldsInPattern = 0;
  int painted = 0;
  int right = 0;
  int wrong = 0;
  int seconds = 0;
  std::vector<WrongClick> wrongClicks;
  bool operator==(const RoundRecord&) const = default;
};

// The round as it stands in `game`, ended at `ended`: the order the round
// ends in, the painted fields of the painted grid.
RoundRecord roundRecordOf(const GameVariables& game, const QDateTime& ended);

// A round in which the child clicked nothing is not worth a line.
bool worthLogging(const RoundRecord& record);

// The record of the round that ends now, for its one line in the log:
// nothing when the child clicked nothing in it, or when it already has its
// line (a round stopped with "Abbrechen" is over, whatever is done with the
// board afterwards). Zeroing the round for the next one starts it anew.
std::optional<RoundRecord> takeEndingRound(GameVariables& game, const QDateTime& now);

// The log's first line, naming the columns.
QString roundLogHeader();

// The record as one line, without the line break. A tab or a line break in
// the pattern's name becomes a space, so the line stays one line of its
// columns.
QString roundLogLine(const RoundRecord& record);

// The record a line holds; nothing for the header, an empty line, and a line
// damaged or written by something else (a column missing or too many, a date,
// a number or a pair that does not read).
std::optional<RoundRecord> parseRoundLogLine(QStringView line);

// The log keeps the most recent rounds: a sixty-round school day a year and
// more, under a megabyte.
constexpr int kRoundsKept = 5000;

// The bytes of the shortest line a round can have, its break included: a
// pattern without a name, one right click and no wrong one. A log smaller
// than kRoundsKept + 1 of them cannot hold more rounds than are kept, and
// need not be read at the start.
constexpr qint64 kShortestRoundLine = 39;

// The log `text` holds with only its most recent `kept` rounds, under the
// header: nothing when it holds no more rounds than that and stays as it
// is. Lines that are no round are dropped with the old rounds.
std::optional<QString> logWithRecentRounds(QStringView text, int kept = kRoundsKept);

}  // namespace core
