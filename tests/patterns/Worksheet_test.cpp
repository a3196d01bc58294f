// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheets and their answer keys as a teacher gets them: written by the
// command's own code into a real PDF, then read back as poppler reads it
// (pdftotext for the words, pdftoppm for the pixels).

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <set>
#include <vector>

#include "core/Field.h"
#include "platform/PagePrinting.h"
#include "shell/WorksheetCommand.h"
#include "tests/patterns/PatternTestSupport.h"
#include "tests/support/PdfText.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestGame.h"

namespace {

using Rows = std::array<const char*, 10>;
using core::rgb;
using core::TColor;

constexpr const Rows& kHeart = pattern_tests::kFilledHeartRows;
// Only the four corners, which are the fields 1, 10, 91 and 100. A grid that is shifted or
// numbered from the wrong end shows at once.
const Rows kCorners = {
    "#........#", "..........", "..........", "..........", "..........",
    "..........", "..........", "..........", "..........", "#........#",
};
constexpr TColor kHeartRed = rgb(230, 30, 60);

// Fields are numbered along the rows from 1: column 3, row 2 is 2 * 10 + 3 + 1 = 24. Scanning in
// the same direction gives ascending numbers without sorting.
std::vector<int> ascendingNumbersOf(const Rows& rows) {
  std::vector<int> numbers;
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c)
      if (rows[std::size_t(r)][c] == '#') numbers.push_back(r * 10 + c + 1);
  return numbers;
}

bool isSet(const Rows& rows, int column, int row) { return rows[std::size_t(row)][column] == '#'; }

struct CommandResult {
  int status;
  QString errors;
};

// Runs the command inside the test process and catches its messages in a string, so that status
// and wording can be checked together.
CommandResult runCommand(const QStringList& arguments) {
  QString errors;
  QTextStream stream(&errors);
  const int status = shell::runWorksheetCommand(arguments, stream);
  stream.flush();
  return CommandResult{status, errors};
}

using testing_support::pageText;

// Returns -1 when pdfinfo gives no page count, for instance for a missing PDF, so that no expected
// number matches by accident.
int pageCount(const QString& pdf) {
  const QRegularExpressionMatch pages =
      QRegularExpression(R"(Pages:\s+(\d+))").match(testing_support::outputOf("pdfinfo", {pdf}));
  return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

// Pages count from 1. The result is a null image when pdftoppm fails, which callers check before
// reading pixels. Format_RGB32 gives the pictures one common format, whatever kind of PNG was
// written.
QImage renderedPage(const QString& pdf, int page, int dpi) {
  const QTemporaryDir renders;
  const QString stem = renders.path() + "/page";
  if (QProcess::execute("pdftoppm", {"-r", QString::number(dpi), "-f", QString::number(page), "-l",
                                     QString::number(page), "-png", "-singlefile", pdf, stem}) != 0)
    return {};
  // The picture is loaded into memory here, before the temporary folder is deleted at the end of
  // the function.
  return QImage(stem + ".png").convertToFormat(QImage::Format_RGB32);
}

// Keeps the order and any repeated numbers, so comparing the result with a list also finds
// duplicates and extra numbers. Digits joined to letters or underscores are not matched, because
// these count as parts of a word.
std::vector<int> integersIn(const QString& text) {
  std::vector<int> numbers;
  const QRegularExpression integer(R"(\b(\d+)\b)");
  for (auto match = integer.globalMatch(text); match.hasNext();) numbers.push_back(match.next().captured(1).toInt());
  return numbers;
}

// A page's words, parted where the list begins: the field above, the listed
// numbers (and the colour's name) below, the footer last.
struct SheetText {
  QString aboveList;
  QString list;
  QString footer;
};

SheetText partsOf(const QString& page) {
  const qsizetype label = page.indexOf(QString::fromUtf8("Male diese Felder aus:"));
  const qsizetype footer = page.indexOf(QString::fromUtf8("Kolvex – Malen nach Zahlen"));
  // A missing footer is -1 and therefore also less than label, so one comparison covers both
  // cases. The whole page then counts as aboveList, and the empty list makes the number checks
  // fail.
  if (label < 0 || footer < label) return {page, {}, {}};
  return {page.left(label), page.mid(label, footer - label), page.mid(footer)};
}

// ---- the page's words ---------------------------------------------------------------

class WorksheetPdf : public testing::Test {
 protected:
  QString patternFile(const QString& name, const Rows& rows, TColor color) {
    return game.writePattern(name, rows, color);
  }
  // One path for the whole test: a second command in the same test writes to the same place, and
  // each result has to be read before the next run.
  QString pdf() const { return folder.path() + "/blatt.pdf"; }

  // Only the pattern files come from the game in most tests; the round-order test also plays on
  // its form.
  testing_support::TestGame game;
  QTemporaryDir folder;
};

TEST_F(WorksheetPdf, TheSheetHasItsHeadingTheNameLineAllHundredFieldsAndThePatternsNumbersAscending) {
  const CommandResult result =
      runCommand({"--arbeitsblatt", patternFile("Herz.zrn", kHeart, kHeartRed), "--pdf", pdf()});

  ASSERT_EQ(result.status, 0) << result.errors.toStdString();
  EXPECT_TRUE(result.errors.isEmpty());
  ASSERT_EQ(pageCount(pdf()), 1);
  const SheetText sheet = partsOf(pageText(pdf(), 1));
  EXPECT_TRUE(sheet.aboveList.contains(QString::fromUtf8("Malen nach Zahlen: Herz"))) << sheet.aboveList.toStdString();
  EXPECT_TRUE(sheet.aboveList.contains(QRegularExpression("Name: _{8,}\\s+Datum: _{8,}")));
  std::vector<int> hundred(100);
  std::iota(hundred.begin(), hundred.end(), 1);
  // Read row by row, the field's numbers come in their order.
  EXPECT_EQ(integersIn(sheet.aboveList), hundred);
  EXPECT_EQ(integersIn(sheet.list), ascendingNumbersOf(kHeart));
  // The word boundaries keep a longer word that merely contains "rot" from passing.
  EXPECT_TRUE(sheet.list.contains(QRegularExpression("\\brot\\b"))) << sheet.list.toStdString();
  // The footer is empty if partsOf did not find both marks, so this also confirms that the page
  // was parted as expected.
  EXPECT_FALSE(sheet.footer.isEmpty());
}

// The sheet's order is the order of a round on screen: the first "Schwer"
// round after the game starts, and with "--runde 2" the one after it.
TEST_F(WorksheetPdf, SchwerListsTheNumbersInTheOrderOfTheSameRoundOnScreen) {
  const QString herz = patternFile("Herz.zrn", kHeart, kHeartRed);
  ASSERT_TRUE(game.start());
  shell::TForm1& form = game.form();
  // The level is chosen before the pattern is opened, so that the round begun by opening it is
  // already a "Schwer" round.
  form.sh_SchwerMouseUp();
  // The answer has to be queued before the click, because the scripted dialog takes it while
  // sh_OpenMouseUp runs.
  game.dialogs.openAnswers.push_back(herz);
  form.sh_OpenMouseUp();
  const auto playRound = [&form] {
    std::vector<int> asked;
    // The limit ends a round that never leaves gsPlay after 101 numbers, one more than there are
    // fields, so the test fails on the size instead of hanging.
    while (form.game().GameState == core::gsPlay && asked.size() <= 100) {
      // Target is noted before the click, since a correct click moves the game on to its next
      // number.
      asked.push_back(form.game().Target);
      const core::Field field = core::fieldOfNumber(form.game().Target);
      // The click lands 20 pixels in from the field's left and top edges. It hits the field that
      // was asked for, so the round goes on without errors.
      form.Shape1MouseUp(field.column * core::kCellSize + 20, field.row * core::kCellSize + 20);
    }
    return asked;
  };
  const std::vector<int> firstRound = playRound();
  form.sh_DeleteMouseUp();  // "Noch einmal"
  const std::vector<int> secondRound = playRound();
  ASSERT_EQ(firstRound.size(), ascendingNumbersOf(kHeart).size());
  // If the round happened to be ascending, or the second equal to the first, the comparisons below
  // could not tell the orders apart. The test therefore stops here in that case.
  ASSERT_NE(firstRound, ascendingNumbersOf(kHeart));
  ASSERT_NE(secondRound, firstRound);

  // Without --runde the sheet has to match the first round; the run after it overwrites the same
  // PDF with the second.
  ASSERT_EQ(runCommand({"--arbeitsblatt", herz, "--schwer", "--pdf", pdf()}).status, 0);
  EXPECT_EQ(integersIn(partsOf(pageText(pdf(), 1)).list), firstRound);
  ASSERT_EQ(runCommand({"--arbeitsblatt", herz, "--schwer", "--runde", "2", "--pdf", pdf()}).status, 0);
  EXPECT_EQ(integersIn(partsOf(pageText(pdf(), 1)).list), secondRound);
}

TEST_F(WorksheetPdf, SeveralPatternsGiveOneSheetEachEachFollowedByItsAnswerKey) {
  const QString herz = patternFile("Herz.zrn", kHeart, kHeartRed);
  // The ending is in capitals on purpose: the heading must still read "Ecken", without the ending.
  const QString ecken = patternFile("Ecken.ZRN", kCorners, core::clBlue);

  ASSERT_EQ(runCommand({"--arbeitsblatt", herz, ecken, "--loesung", "--pdf", pdf()}).status, 0);

  ASSERT_EQ(pageCount(pdf()), 4);
  const std::array<const char*, 4> headings = {"Malen nach Zahlen: Herz", "Lösung: Herz", "Malen nach Zahlen: Ecken",
                                               "Lösung: Ecken"};
  // Sheets are the odd pages and keys the even ones; pages 1 and 2 belong to the heart, 3 and 4 to
  // the corners. The key repeats its sheet's numbers, so both are checked against the same list.
  for (int page = 1; page <= 4; ++page) {
    const SheetText text = partsOf(pageText(pdf(), page));
    EXPECT_TRUE(text.aboveList.contains(QString::fromUtf8(headings[std::size_t(page - 1)]))) << "page " << page;
    // The child writes a name on the sheet; the key has no line for it.
    EXPECT_EQ(text.aboveList.contains("Name:"), page % 2 == 1) << "page " << page;
    EXPECT_EQ(integersIn(text.list), ascendingNumbersOf(page <= 2 ? kHeart : kCorners)) << "page " << page;
  }
}

struct ColourCase {
  const char* name;
  TColor colour;
  const char* named;  // nullptr: no name, the swatch alone
};

// Gives googletest a readable name for the parameter; without it the struct would be shown as raw
// bytes.
void PrintTo(const ColourCase& colour, std::ostream* out) { *out << colour.name; }

// WorksheetPdf already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class WorksheetColour : public WorksheetPdf, public testing::WithParamInterface<ColourCase> {};

TEST_P(WorksheetColour, IsNamedInGermanWhereItIsACrayonsColour) {
  ASSERT_EQ(
      runCommand({"--arbeitsblatt", patternFile("Muster.zrn", kCorners, GetParam().colour), "--pdf", pdf()}).status, 0);
  const QString list = partsOf(pageText(pdf(), 1)).list;
  // The colour's name stands on the label's own line, so only the first line of the list is looked
  // at: "Male diese Felder aus: rot" leaves "rot" after the colon.
  const QString label = list.section('\n', 0, 0);
  const QString afterLabel = label.mid(label.indexOf(':') + 1).trimmed();
  // A nullptr becomes the empty string, so a colour without a name must have nothing at all after
  // the colon.
  EXPECT_EQ(afterLabel, QString::fromUtf8(GetParam().named ? GetParam().named : "")) << list.toStdString();
}

// The green and the brown are mixed shades, so a name must not depend on a pure colour value. The
// greyish blue shows that a colour can also be left without a name.
INSTANTIATE_TEST_SUITE_P(Colours, WorksheetColour,
                         testing::Values(ColourCase{"red", kHeartRed, "rot"}, ColourCase{"blue", core::clBlue, "blau"},
                                         ColourCase{"green", rgb(40, 150, 50), "grün"},
                                         ColourCase{"brown", rgb(150, 90, 40), "braun"},
                                         ColourCase{"greyishBlue", rgb(90, 110, 140), nullptr}),
                         [](const testing::TestParamInfo<ColourCase>& info) { return std::string(info.param.name); });

// ---- the page's pixels ----------------------------------------------------------------

// The centres of the grid's lines, found as rows (or columns) of the picture
// crossed by a dark run longer than half the page's width (or height): only
// the field's lines are that long.
std::vector<int> gridLines(const QImage& page, bool horizontal) {
  const int across = horizontal ? page.height() : page.width();
  const int along = horizontal ? page.width() : page.height();
  std::vector<int> centres;
  int runStart = -1;
  // Runs one step past the last row or column, where isLine stays false, so that a line touching
  // the page's edge is closed and counted too.
  for (int i = 0; i <= across; ++i) {
    bool isLine = false;
    if (i < across) {
      int run = 0, longest = 0;
      for (int j = 0; j < along; ++j) {
        const QRgb pixel = horizontal ? page.pixel(j, i) : page.pixel(i, j);
        // A lighter pixel sets the run back to 0, so many short dark pieces, as in a line of text,
        // never add up to a grid line.
        run = qGray(pixel) < 80 ? run + 1 : 0;
        longest = std::max(longest, run);
      }
      isLine = longest > along / 2;
    }
    if (isLine && runStart < 0) runStart = i;
    if (!isLine && runStart >= 0) {
      // i is the first position after the line. Dark rows 120 to 122 give i = 123 and the centre
      // (120 + 122) / 2 = 121, so a line several pixels thick counts once.
      centres.push_back((runStart + i - 1) / 2);
      runStart = -1;
    }
  }
  return centres;
}

// A TColor holds red in its lowest byte and blue in the third, the reverse of QRgb, so the
// channels are taken apart before they are compared.
bool near(QRgb seen, TColor wanted, int tolerance = 8) {
  return std::abs(qRed(seen) - int(wanted & 0xFF)) <= tolerance &&
         std::abs(qGreen(seen) - int((wanted >> 8) & 0xFF)) <= tolerance &&
         std::abs(qBlue(seen) - int((wanted >> 16) & 0xFF)) <= tolerance;
}

constexpr int kDpi = 100;
// At 100 dpi this is about 3.94 dots, so the 15 mm asked for below are 59.06 dots and a square
// must measure at least 60 whole pixels.
constexpr double kDotsPerMillimetre = kDpi / 25.4;

TEST_F(WorksheetPdf, TheKeyFillsThePatternsSquaresInItsColourAndTheSheetLeavesEverySquareWhite) {
  ASSERT_EQ(
      runCommand({"--arbeitsblatt", patternFile("Herz.zrn", kHeart, kHeartRed), "--loesung", "--pdf", pdf()}).status,
      0);

  for (const bool key : {false, true}) {
    SCOPED_TRACE(key ? "the answer key" : "the sheet");
    // With one pattern and --loesung, page 1 is the sheet and page 2 its key.
    const QImage page = renderedPage(pdf(), key ? 2 : 1, kDpi);
    ASSERT_FALSE(page.isNull());
    const std::vector<int> rows = gridLines(page, true);
    const std::vector<int> columns = gridLines(page, false);
    // One closed grid of ten by ten squares, each at least 15 mm wide and high.
    ASSERT_EQ(rows.size(), 11u);
    // These have to be assertions that stop the test: the loops below read the lines up to index
    // 10.
    ASSERT_EQ(columns.size(), 11u);
    for (int i = 0; i < 10; ++i) {
      EXPECT_GE(rows[std::size_t(i + 1)] - rows[std::size_t(i)], 15 * kDotsPerMillimetre);
      EXPECT_GE(columns[std::size_t(i + 1)] - columns[std::size_t(i)], 15 * kDotsPerMillimetre);
    }
    for (int r = 0; r < 10; ++r)
      for (int c = 0; c < 10; ++c) {
        SCOPED_TRACE(testing::Message() << "column " << c << ", row " << r);
        const int left = columns[std::size_t(c)], right = columns[std::size_t(c + 1)];
        const int top = rows[std::size_t(r)], bottom = rows[std::size_t(r + 1)];
        const bool filled = key && isSet(kHeart, c, r);
        const TColor fill = filled ? kHeartRed : core::clWhite;
        EXPECT_TRUE(near(page.pixel((left + right) / 2, (top + bottom) / 2), fill));
        // A second sample near the bottom right corner, 5 pixels clear of the lines, shows that
        // the colour fills the square and not just its middle.
        EXPECT_TRUE(near(page.pixel(right - 5, bottom - 5), fill));
        // The number in the top-left corner: light grey on white, so that a
        // crayon covers it; on the key's colour clearly set off from it.
        int darkest = 255, furthest = 0;
        // Searches the top left third without the first 5 pixels, which could belong to the grid
        // line. In a square of 60 pixels these are the offsets 5 to 19.
        for (int y = top + 5; y < top + (bottom - top) / 3; ++y)
          for (int x = left + 5; x < left + (right - left) / 3; ++x) {
            darkest = std::min(darkest, qGray(page.pixel(x, y)));
            furthest = std::max(furthest, std::abs(qGray(page.pixel(x, y)) - qGray(platform::toQColor(fill).rgb())));
          }
        if (filled) {
          // kHeartRed has a grey value of 103, so a number on it has to be lighter than 193 or
          // darker than 13 somewhere to pass.
          EXPECT_GT(furthest, 90);
        } else {
          // Below 200 shows that a number was printed at all. Staying above 90 keeps it light, and
          // also above the limit of 80 at which gridLines takes a pixel for part of a line.
          EXPECT_LT(darkest, 200);
          EXPECT_GT(darkest, 90);
        }
      }
  }
}

// The whole page as it looks, kept beside this test; poppler's smoothing may
// differ a little between versions, so a few pixels may differ a little. To
// write it anew:
//   KOLVEX_WRITE_GOLDEN=1 build/tests/kolvex_tests --gtest_filter='WorksheetPdf.TheSheetLooks*'
TEST_F(WorksheetPdf, TheSheetLooksAsTheKeptPicture) {
  ASSERT_EQ(
      runCommand({"--arbeitsblatt", patternFile("Herz.zrn", kHeart, kHeartRed), "--schwer", "--pdf", pdf()}).status, 0);
  const QImage shown = renderedPage(pdf(), 1, 50);
  ASSERT_FALSE(shown.isNull());
  const QString golden = QStringLiteral(KOLVEX_SOURCE_DIR "/tests/patterns/golden/worksheet-herz-schwer.png");
  // Setting the variable is enough, whatever its value. The run then ends as skipped, because a
  // picture that was only just written has not been compared with anything.
  if (qEnvironmentVariableIsSet("KOLVEX_WRITE_GOLDEN")) {
    QDir().mkpath(QFileInfo(golden).absolutePath());
    ASSERT_TRUE(shown.save(golden));
    GTEST_SKIP() << "written " << golden.toStdString();
  }
  const QImage kept = QImage(golden).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(kept.isNull()) << "missing " << golden.toStdString();
  // The loop reads both pictures at the same places, so a different size has to stop the test
  // first.
  ASSERT_EQ(shown.size(), kept.size());
  int differing = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      const QRgb a = shown.pixel(x, y), b = kept.pixel(x, y);
      // A pixel counts when a single channel is more than 64 steps off; smaller differences are
      // taken for smoothing.
      if (std::abs(qRed(a) - qRed(b)) > 64 || std::abs(qGreen(a) - qGreen(b)) > 64 ||
          std::abs(qBlue(a) - qBlue(b)) > 64)
        ++differing;
    }
  // One pixel in 500 may differ: on a picture of 400 by 600 pixels that is 480.
  EXPECT_LE(differing, shown.width() * shown.height() / 500) << "pixels differ from " << golden.toStdString();
}

// ---- what goes wrong --------------------------------------------------------------------

struct BadPatternCase {
  const char* name;
  // Makes the unreadable pattern in `folder` and returns its path.
  QString (*make)(const QString& folder);
};

void PrintTo(const BadPatternCase& bad, std::ostream* out) { *out << bad.name; }

class UnreadablePattern : public WorksheetPdf, public testing::WithParamInterface<BadPatternCase> {};

TEST_P(UnreadablePattern, GivesTheGamesReadMessageExitStatusOneAndNoPdf) {
  const QString good = patternFile("Herz.zrn", kHeart, kHeartRed);
  const QString bad = GetParam().make(folder.path());
  const QString earlier = folder.path() + "/earlier.pdf";
  // The existing PDF stands for work the user already has; a failed command must leave its
  // contents as they were.
  testing_support::writeFile(earlier, "the PDF of last week");

  // Run once for a target that does not exist yet and once for one that does, since nothing may be
  // created in the first case and nothing replaced in the second.
  for (const QString& target : {pdf(), earlier}) {
    SCOPED_TRACE(target.toStdString());
    // The readable pattern comes first, so the command meets the failure only at the second one
    // and still must not leave a PDF with part of the pages.
    const CommandResult result = runCommand({"--arbeitsblatt", good, bad, "--loesung", "--pdf", target});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errors, QString::fromUtf8("Fehler beim Lesen der Datei \n\n     ") + bad + "\n");
  }
  EXPECT_FALSE(QFile::exists(pdf()));
  EXPECT_EQ(testing_support::contentOf(earlier), "the PDF of last week");
  // Hidden entries are listed as well, so that a temporary file left by the writer would be found.
  // Folders are not listed, so in the "aFolder" case there is nothing to remove from the list.
  QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
  left.removeAll(QFileInfo(bad).fileName());
  EXPECT_EQ(left, QStringList{"earlier.pdf"}) << "nothing left beside it";
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, UnreadablePattern,
    testing::Values(BadPatternCase{"missing", [](const QString& folder) { return folder + "/Fehlt.zrn"; }},
                    BadPatternCase{"tooShort",
                                   [](const QString& folder) {
                                     const QString path = folder + "/Kurz.zrn";
                                     QFile file(path);
                                     // A file that exists and can be opened but ends too early, so
                                     // the failure comes from its length and not from opening it.
                                     if (file.open(QIODevice::WriteOnly)) file.write(QByteArray(131, '\1'));
                                     return path;
                                   }},
                    BadPatternCase{"aFolder",
                                   [](const QString& folder) {
                                     // A folder carrying a pattern's name: the path exists, yet it
                                     // cannot be read as a file.
                                     QDir(folder).mkdir("Ordner.zrn");
                                     return folder + "/Ordner.zrn";
                                   }}),
    [](const testing::TestParamInfo<BadPatternCase>& info) { return std::string(info.param.name); });

TEST_F(WorksheetPdf, APdfThatCannotBeWrittenGivesTheGamesWriteMessageAndExitStatusOne) {
  // The folders above the target are missing. The pattern itself is readable, so the message must
  // be the one for writing and name the target.
  const QString target = folder.path() + "/kein/Ordner/blatt.pdf";
  const CommandResult result =
      runCommand({"--arbeitsblatt", patternFile("Herz.zrn", kHeart, kHeartRed), "--pdf", target});

  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.errors, QString::fromUtf8("Fehler beim Schreiben der Datei \n\n     ") + target + "\n");
  EXPECT_FALSE(QFile::exists(target));
}

struct MistakeCase {
  const char* name;
  QStringList arguments;  // "PATTERN" and "PDF" stand for a readable pattern and the target
  const char* told;
};

void PrintTo(const MistakeCase& mistake, std::ostream* out) { *out << mistake.name; }

class CommandLineMistake : public WorksheetPdf, public testing::WithParamInterface<MistakeCase> {};

TEST_P(CommandLineMistake, IsToldInGermanWithTheWayToTheHelpAndWritesNothing) {
  const QString pattern = patternFile("Herz.zrn", kHeart, kHeartRed);
  QStringList arguments = GetParam().arguments;
  // The anchors limit the exchange to arguments that consist of the placeholder alone. The option
  // --pdf therefore stays as it is, and a case without a placeholder is passed on unchanged.
  arguments.replaceInStrings(QRegularExpression("^PATTERN$"), pattern);
  arguments.replaceInStrings(QRegularExpression("^PDF$"), pdf());

  const CommandResult result = runCommand(arguments);

  EXPECT_EQ(result.status, 1);
  // Only the beginning is compared, as the message goes on with the hint to the help, which is
  // checked separately.
  EXPECT_TRUE(result.errors.startsWith(QString::fromUtf8(GetParam().told))) << result.errors.toStdString();
  EXPECT_TRUE(result.errors.contains("kolvex --help"));
  EXPECT_FALSE(QFile::exists(pdf()));
}

// Most cases have a single mistake in an otherwise complete command, so the message can be traced
// to it. Zero lies just below the allowed rounds from 1 to 9999, and "erste" is no number at all.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineMistake,
    testing::Values(MistakeCase{"noPattern", {"--arbeitsblatt", "--pdf", "PDF"}, "Es ist kein Muster angegeben."},
                    MistakeCase{"noPdf", {"--arbeitsblatt", "PATTERN"}, "Es ist keine PDF-Datei angegeben"},
                    MistakeCase{"pdfWithoutName", {"--arbeitsblatt", "PATTERN", "--pdf"}, "Nach --pdf fehlt"},
                    MistakeCase{"unknownOption",
                                {"--arbeitsblatt", "PATTERN", "--farbig", "--pdf", "PDF"},
                                "Unbekannte Angabe: --farbig"},
                    MistakeCase{"roundZero",
                                {"--arbeitsblatt", "PATTERN", "--schwer", "--runde", "0", "--pdf", "PDF"},
                                "Nach --runde gehört eine Zahl von 1 bis 9999."},
                    MistakeCase{"roundNotANumber",
                                {"--arbeitsblatt", "PATTERN", "--schwer", "--runde", "erste", "--pdf", "PDF"},
                                "Nach --runde gehört eine Zahl"}),
    [](const testing::TestParamInfo<MistakeCase>& info) { return std::string(info.param.name); });

// ---- the paper ------------------------------------------------------------------------------

struct PaperCase {
  const char* locale;
  QPageSize::PageSizeId paper;
};

class PaperOfLocale : public testing::TestWithParam<PaperCase> {};

TEST_P(PaperOfLocale, IsLetterWhereTheLocaleMeasuresInInchesElseA4) {
  EXPECT_EQ(platform::paperOf(QLocale(QString::fromLatin1(GetParam().locale))).id(), GetParam().paper);
}

// en_GB and en_US share the language but not the paper, so the choice has to follow the country's
// measures and not the language.
INSTANTIATE_TEST_SUITE_P(Locales, PaperOfLocale,
                         testing::Values(PaperCase{"de_DE", QPageSize::A4}, PaperCase{"de_AT", QPageSize::A4},
                                         PaperCase{"en_GB", QPageSize::A4}, PaperCase{"en_US", QPageSize::Letter}),
                         [](const testing::TestParamInfo<PaperCase>& info) { return std::string(info.param.locale); });

}  // namespace
