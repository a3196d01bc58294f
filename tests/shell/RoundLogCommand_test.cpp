// SPDX-License-Identifier: GPL-3.0-or-later
// "kolvex --protokoll": the summary of a log of known rounds, as text and as
// a PDF, and what a teacher may type wrong.

#include "shell/RoundLogCommand.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "core/RoundRecord.h"
#include "tests/support/PdfText.h"
#include "tests/support/TestFiles.h"

using core::RoundRecord;

namespace {

// Runs the log summary command inside the test process on a small log written to a temporary
// folder, and checks its exit status, its two output streams and the PDF. The current time is
// handed in as a fixed value, so periods and dates in the output do not depend on the day the
// tests run. The rounds written in SetUp are the source of the expected totals, so changing one of
// them means working out those texts again.
const QDateTime kNow(QDate(2026, 12, 18), QTime(14, 30));  // a Friday

// Each test gets its own folder and log. QTemporaryDir removes the folder when the fixture is
// destroyed.
class RoundLogCommand : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    // Counts back from kNow: at(6, 9) is 12.12.2026 at 09:05, and at(40, 9) is 08.11.2026.
    const auto at = [](int daysBack, int hour) { return QDateTime(kNow.date().addDays(-daysBack), QTime(hour, 5)); };
    // A week of one child, and an old round only the whole log holds.
    const std::vector<RoundRecord> rounds{
        {at(40, 9), "Blume.zrn", true, 20, 20, 20, 1, 300, {{5, 6}}},
        {at(6, 9), "Herz.zrn", true, 12, 12, 12, 2, 95, {{21, 12}, {12, 21}}},
        {at(6, 10), "Herz.zrn", true, 12, 12, 12, 0, 80, {}},
        {at(2, 9), "Herz.zrn", false, 12, 12, 12, 3, 140, {{21, 12}, {31, 21}, {22, 21}}},
        {at(0, 8), "Herz.zrn", true, 12, 5, 5, 1, 41, {{21, 12}}},
    };
    // The line "kaputt" is not a valid round. It stands before the rounds, so the totals come out
    // right just when reading skips it and goes on.
    QByteArray text = core::roundLogHeader().toUtf8() + "\nkaputt\n";
    for (const RoundRecord& round : rounds) text += core::roundLogLine(round).toUtf8() + '\n';
    testing_support::writeFile(log(), text);
  }

  QString log() const { return folder_.filePath(QStringLiteral("Protokoll.tsv")); }
  QString path(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }

  struct Result {
    int status;
    QString out;
    QString errors;
  };
  // The log path is a parameter so that tests can also pass a missing file or no path. Both
  // streams write into the strings of result through pointers, so they are flushed before it is
  // returned.
  Result run(const QStringList& arguments, const QString& logPath) const {
    Result result{};
    QTextStream out(&result.out);
    QTextStream errors(&result.errors);
    result.status = shell::runRoundLogCommand(arguments, logPath, kNow, out, errors);
    out.flush();
    errors.flush();
    return result;
  }

 private:
  QTemporaryDir folder_;
};

// The whole text of the week, as a terminal shows it.
TEST_F(RoundLogCommand, TheWeeksSummaryAsText) {
  // Without --tage the period is 7 days including today, 12.12. to 18.12. The rounds six days back
  // fall on its first day and count, while the one 40 days back does not. Their times add up to 95
  // + 80 + 140 + 41 = 356 seconds, or 5:56, with 12 + 12 + 12 + 5 = 41 right and 2 + 0 + 3 + 1 = 6
  // wrong clicks.
  const Result result = run({"--protokoll"}, log());
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.errors, "");
  // The text is compared whole, column widths included. In the easy Herz row the best time is
  // 1:20, from the finished rounds of 95 and 80 seconds; the 41 seconds of the last round are
  // shorter but stopped at 5 of 12 fields, hence the star. A pair such as {21, 12} reads "21 statt
  // 12", clicked before wanted. It occurs in three rounds, and together with the one {12, 21}
  // makes 4 swapped numbers.
  EXPECT_EQ(result.out.toStdString(),
            "Protokoll: Runden und falsche Klicks\n"
            "====================================\n"
            "Zeitraum: die letzten 7 Tage, 12.12.2026 bis 18.12.2026\n"
            "4 Runden, 5:56 min gespielt, 41 richtige und 6 falsche Klicks\n"
            "\n"
            "Runden an jedem Tag\n"
            "-------------------\n"
            "Tag             Runden   Spielzeit\n"
            "Sa 12.12.2026        2    2:55 min\n"
            "Mi 16.12.2026        1    2:20 min\n"
            "Fr 18.12.2026        1    0:41 min\n"
            "\n"
            "Die Muster\n"
            "----------\n"
            "Muster   Stufe    Runden   Beste Zeit   Wenigste Fehler   Letzte Zeit   Fehler zuletzt\n"
            "Herz     Leicht        3     1:20 min                 0    0:41 min *                1\n"
            "Herz     Schwer        1     2:20 min                 3    2:20 min                  3\n"
            "* nicht zu Ende gemalt. Beste Zeit und wenigste Fehler zählen nur fertig gemalte Muster.\n"
            "\n"
            "Die falschen Klicks nach Art\n"
            "----------------------------\n"
            "Art                                         Anzahl\n"
            "Zahlendreher (21 statt 12)                       4\n"
            "daneben (eins mehr oder weniger)                 1\n"
            "darüber/darunter (zehn mehr oder weniger)        1\n"
            "in der Nähe (schräg daneben)                     0\n"
            "weit weg                                         0\n"
            "\n"
            "Am häufigsten verwechselt\n"
            "-------------------------\n"
            "21 statt 12: 3-mal   Zahlendreher\n"
            "12 statt 21: 1-mal   Zahlendreher\n"
            "22 statt 21: 1-mal   daneben\n"
            "31 statt 21: 1-mal   darüber/darunter\n");
}

// Today counts as the first day: 1 gives just the 41 seconds of 18.12., and 3 reaches back to
// 16.12. with 140 + 41 = 181 seconds, or 3:01. "alle" starts at the oldest round and adds its 300
// seconds to the 356 of the week, which makes 10:56. The second case puts --tage first, so the
// order of the arguments must not matter.
TEST_F(RoundLogCommand, ThePeriodIsChosenInDays) {
  const struct {
    QStringList arguments;
    const char* period;
    const char* totals;
  } cases[] = {
      {{"--protokoll", "--tage", "1"}, "Zeitraum: heute, 18.12.2026", "1 Runde, 0:41 min gespielt"},
      {{"--tage", "3", "--protokoll"}, "Zeitraum: die letzten 3 Tage, 16.12.2026 bis 18.12.2026", "2 Runden, 3:01 min"},
      {{"--protokoll", "--tage", "alle"},
       "Zeitraum: alle Runden im Protokoll, 08.11.2026 bis 18.12.2026",
       "5 Runden, 10:56 min"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.period);
    const Result result = run(c.arguments, log());
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.out.contains(QString::fromUtf8(c.period))) << result.out.toStdString();
    EXPECT_TRUE(result.out.contains(QString::fromUtf8(c.totals))) << result.out.toStdString();
  }
}

// The PDF holds the page the designer prints, on one page.
TEST_F(RoundLogCommand, ThePdfHoldsTheSamePage) {
  const Result result = run({"--protokoll", "--pdf", path("Protokoll.pdf")}, log());
  // Stops here on failure, because the checks below read the file that this run should have
  // written.
  ASSERT_EQ(result.status, 0) << result.errors.toStdString();
  EXPECT_EQ(result.out, "");
  // The line end in the expression matters: without it, 10 or 12 pages would match as well.
  EXPECT_EQ(testing_support::outputOf("pdfinfo", {path("Protokoll.pdf")}).contains(QRegularExpression("Pages: +1\\n")),
            true);
  const QString page = testing_support::pageText(path("Protokoll.pdf"), 1);
  // A few samples are enough here, as the text test covers the full wording. The last one is the
  // line with the creation time, which comes from kNow.
  for (const char* expected : {"Protokoll: Runden und falsche Klicks", "21 statt 12: 3-mal", "Sa 12.12.2026",
                               "Kolvex – Protokoll, erstellt am 18.12.2026 um 14:30 Uhr"})
    EXPECT_TRUE(page.contains(QString::fromUtf8(expected))) << expected << "\n" << page.toStdString();
}

// The first three cases cover a missing value, a number below the range and a word that is no
// number. A null log path is an error, unlike a path to a file that does not exist, which gives an
// empty summary. The last case names a folder that was not created, so the PDF cannot be written.
TEST_F(RoundLogCommand, WhatCannotBeDoneIsSaidInGerman) {
  const struct {
    QStringList arguments;
    QString logPath;
    const char* error;
  } cases[] = {
      {{"--protokoll", "--tage"}, log(), "Nach --tage gehört eine Zahl von 1 bis 3660 oder „alle“."},
      {{"--protokoll", "--tage", "0"}, log(), "Nach --tage gehört eine Zahl"},
      {{"--protokoll", "--tage", "sieben"}, log(), "Nach --tage gehört eine Zahl"},
      {{"--protokoll", "--pdf"}, log(), "Nach --pdf fehlt der Name der PDF-Datei."},
      {{"--protokoll", "--schwer"}, log(), "Unbekannte Angabe: --schwer"},
      {{"--protokoll"}, QString(), "Auf diesem Rechner wird kein Protokoll geführt."},
      {{"--protokoll", "--pdf", path("fehlt/Protokoll.pdf")}, log(), "Fehler beim Schreiben der Datei"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    const Result result = run(c.arguments, c.logPath);
    EXPECT_EQ(result.status, 1);
    // Nothing may reach the normal output on an error, so a caller does not receive half a
    // summary.
    EXPECT_EQ(result.out, "");
    // Comparing the beginning lets the table shorten a message or leave out the file name that
    // follows it.
    EXPECT_TRUE(result.errors.startsWith(QString::fromUtf8(c.error))) << result.errors.toStdString();
  }
}

// A machine where no round was played yet has no log: the summary says so.
TEST_F(RoundLogCommand, NoLogIsAnEmptySummary) {
  // SetUp did not write this file. The run must still succeed with status 0 and print its
  // sentences for a period without rounds and without wrong clicks.
  const Result result = run({"--protokoll"}, path("keins.tsv"));
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(result.out.contains(QString::fromUtf8("In diesem Zeitraum wurde keine Runde gespielt.")));
  EXPECT_TRUE(result.out.contains(QString::fromUtf8("Keine falschen Klicks.")));
}

}  // namespace
