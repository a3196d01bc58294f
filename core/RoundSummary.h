// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's summary of the round log for a period of days: how much was
// played on each day, how each pattern went in "Leicht" and in "Schwer", and
// which wrong clicks came how often, by kind and as the pairs of numbers
// confused most.

#include <QDate>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>
#include <vector>

#include "core/MistakeKind.h"
#include "core/RoundRecord.h"

namespace core {

// The periods a teacher chooses from, as the number of days back from today
// that they cover (1: today alone); kAllDays covers the whole log.
constexpr int kAllDays = 0;
constexpr std::array<int, 4> kSummaryPeriods{1, 7, 30, kAllDays};
constexpr int kProposedPeriod = 7;

struct DayOfPlay {
  QDate day;
  int rounds = 0;
  int seconds = 0;
  bool operator==(const DayOfPlay&) const = default;
};

// One pattern at one level. The best round is the fastest of those painted
// to the end, and the fewest wrong clicks are of those too: a round stopped
// after three clicks is not a record. The latest round is the latest,
// whether it was painted to the end or not.
struct PatternResults {
  QString pattern;
  bool ordered = true;  // "Leicht"; false: "Schwer"
  int rounds = 0;
  int finished = 0;
  std::optional<int> bestSeconds;
  std::optional<int> fewestWrong;
  int latestSeconds = 0;
  int latestWrong = 0;
  bool latestFinished = false;
  bool operator==(const PatternResults&) const = default;
};

// A wrong click on `clicked` when `wanted` was asked, `times` times.
struct ConfusedPair {
  int clicked = 0;
  int wanted = 0;
  int times = 0;
  bool operator==(const ConfusedPair&) const = default;
};

constexpr int kMistakeKindCount = 5;
constexpr int kPairsListed = 10;

struct RoundSummary {
  int days = kProposedPeriod;  // as asked for; kAllDays for the whole log
  QDate from;                  // the first day covered; for the whole log, the first day played
  QDate to;                    // today
  int rounds = 0;
  int seconds = 0;
  int right = 0;
  int wrong = 0;
  std::vector<DayOfPlay> daysPlayed;      // in order, only days with a round
  std::vector<PatternResults> patterns;   // by name, "Leicht" before "Schwer"
  std::array<int, kMistakeKindCount> mistakesByKind{};  // indexed by MistakeKind
  std::vector<ConfusedPair> mostConfused;  // at most kPairsListed, most often first
};

// The summary of the `rounds` that ended in the `days` days up to and
// including `today` (kAllDays: all of them). Rounds dated after today (a
// clock set wrong) count with today's.
RoundSummary summarizeRounds(const std::vector<RoundRecord>& rounds, QDate today, int days);

// The rounds of a log's text, in its order; lines that are no round (the
// header, damaged or foreign lines) are passed over.
std::vector<RoundRecord> roundsInLog(QStringView text);

}  // namespace core
