// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/RoundSummary.h"

#include <QStringTokenizer>
#include <algorithm>
#include <map>
#include <tuple>

namespace core {

namespace {

// A pattern without fields never counts as finished, though 0 of 0 painted would pass the second
// test.
bool paintedToTheEnd(const RoundRecord& round) {
  return round.fieldsInPattern > 0 && round.painted >= round.fieldsInPattern;
}

QDate dayOf(const RoundRecord& round, QDate today) { return std::min(round.ended.date(), today); }

// Keeps the days sorted and unique whatever order the rounds come in. insert may move the
// elements, so its result replaces the old iterator before the counts go up.
void countDay(std::vector<DayOfPlay>& days, QDate day, const RoundRecord& round) {
  auto it = std::lower_bound(days.begin(), days.end(), day,
                             [](const DayOfPlay& d, QDate wanted) { return d.day < wanted; });
  if (it == days.end() || it->day != day) it = days.insert(it, DayOfPlay{day});
  ++it->rounds;
  it->seconds += round.seconds;
}

// The rounds of one pattern at one level come in the log's order, which is
// the order they ended in.
void countPattern(PatternResults& results, const RoundRecord& round) {
  ++results.rounds;
  results.latestSeconds = round.seconds;
  results.latestWrong = round.wrong;
  results.latestFinished = paintedToTheEnd(round);
  // A stopped round has already set the latest results above, but must not touch the best ones.
  if (!results.latestFinished) return;
  ++results.finished;
  // The first finished round is compared with itself. Time and wrong clicks are kept apart and may
  // come from different rounds.
  results.bestSeconds = std::min(results.bestSeconds.value_or(round.seconds), round.seconds);
  results.fewestWrong = std::min(results.fewestWrong.value_or(round.wrong), round.wrong);
}

std::vector<ConfusedPair> mostConfused(const std::map<std::pair<int, int>, int>& pairs) {
  std::vector<ConfusedPair> listed;
  for (const auto& [numbers, times] : pairs) listed.push_back(ConfusedPair{numbers.first, numbers.second, times});
  // Most often first; pairs as often in the order of the number wanted, as a
  // teacher reads down the hundred-field.
  std::stable_sort(listed.begin(), listed.end(), [](const ConfusedPair& a, const ConfusedPair& b) {
    // The negated count puts larger counts first: 21 clicked for 12 three times gives (-3, 12,
    // 21), ahead of (-2, 5, 6).
    return std::tuple(-a.times, a.wanted, a.clicked) < std::tuple(-b.times, b.wanted, b.clicked);
  });
  if (listed.size() > std::size_t(kPairsListed)) listed.resize(kPairsListed);
  return listed;
}

}  // namespace

RoundSummary summarizeRounds(const std::vector<RoundRecord>& rounds, QDate today, int days) {
  RoundSummary summary;
  summary.days = days;
  summary.to = today;
  // Today is one of the days: 7 days up to the 18th start at addDays(-6), the 12th. For the whole
  // log the start is today and moves back with the rounds found below.
  summary.from = days == kAllDays ? today : today.addDays(1 - days);
  std::map<std::pair<QString, bool>, PatternResults> patterns;
  std::map<std::pair<int, int>, int> pairs;
  for (const RoundRecord& round : rounds) {
    const QDate day = dayOf(round, today);
    if (days != kAllDays && day < summary.from) continue;
    if (days == kAllDays) summary.from = std::min(summary.from, day);
    ++summary.rounds;
    summary.seconds += round.seconds;
    summary.right += round.right;
    summary.wrong += round.wrong;
    countDay(summary.daysPlayed, day, round);
    // The key holds !ordered because false sorts first, which puts "Leicht" ahead of "Schwer"
    // under the same name.
    PatternResults& results = patterns[{round.pattern, !round.ordered}];
    results.pattern = round.pattern;
    results.ordered = round.ordered;
    countPattern(results, round);
    for (const WrongClick& click : round.wrongClicks) {
      // The kind indexes the array unchecked, so each MistakeKind value must stay below
      // kMistakeKindCount.
      ++summary.mistakesByKind[std::size_t(classifyMistake(click.clicked, click.wanted))];
      ++pairs[{click.clicked, click.wanted}];
    }
  }
  for (auto& [key, results] : patterns) summary.patterns.push_back(std::move(results));
  summary.mostConfused = mostConfused(pairs);
  return summary;
}

std::vector<RoundRecord> roundsInLog(QStringView text) {
  std::vector<RoundRecord> rounds;
  for (QStringView line : QStringTokenizer(text, u'\n')) {
    if (line.endsWith(u'\r')) line.chop(1);
    if (std::optional<RoundRecord> round = parseRoundLogLine(line)) rounds.push_back(std::move(*round));
  }
  return rounds;
}

}  // namespace core
