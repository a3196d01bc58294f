// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "tests/patterns/PatternTestSupport.h"
#include "tests/support/RecordingSound.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestGame.h"

using namespace core;
using core::rgb;
using core::TColor;

namespace {

using Rows = std::array<const char*, 10>;

// The three channels all differ, so a mix-up of red and blue on the way to the page would change
// the colour and fail the comparisons.
constexpr TColor kOrange = rgb(255, 128, 0);
constexpr TColor kUntouched = rgb(90, 160, 200);  // paper nobody printed on, in the fake printers

constexpr const Rows& kHeart = pattern_tests::kFilledHeartRows;
const Rows kCross = {
    "#........#", ".#......#.", "..#....#..", "...#..#...", "....##....",
    "....##....", "...#..#...", "..#....#..", ".#......#.", "#........#",
};

// The text is read by row, but a Grid is stored by column: the field in column 3, row 2 lands at
// index 3 * 10 + 2 = 32. Swapping the two factors would transpose the board.
Grid gridOf(const Rows& rows) {
  Grid grid{};
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c) grid[std::size_t(c * 10 + r)] = rows[std::size_t(r)][c] == '#' ? 1 : 0;
  return grid;
}

bool isSet(const Rows& rows, int c, int r) { return rows[std::size_t(r)][c] == '#'; }

// A board after a completed round: every pattern field painted.
void finishRound(shell::TForm1& form, const Rows& rows, TColor color) {
  form.game().Pattern = gridOf(rows);
  // Painted equals Pattern, which is what makes the board complete. The tests that print a
  // finished round rely on both being the same.
  form.game().Painted = form.game().Pattern;
  form.game().PaintColor = color;
  form.game().GameState = gsEnded;
  form.game().RoundDone = 1;
  // The three counters get different non-zero values, so that a later comparison notices one that
  // was reset or exchanged by printing.
  form.game().Correct = 31;
  form.game().Errors = 4;
  form.game().Seconds = 77;
}

QString expectedHeading(const QDate& day) { return "Kolvexspiel - " + day.toString("dd.MM.yyyy"); }

// A printer whose page is an image of the given printable width, so a test can
// look at device pixels directly. It notes the cursor the player saw while the
// job ran.
class ImagePrinter : public platform::Printer {
 public:
  explicit ImagePrinter(int width) : width_(width) {}

  // Each job gets a new image, so nothing of an earlier page can show through. The cursor is noted
  // first, before any work on the page.
  void beginDoc() override {
    cursorAtBegin = currentCursor();
    // The height follows the whole-number scale: for 4800 it is 470 * 6 = 2820, a little below the
    // grid's bottom edge at 460 * 6 = 2760, so the pixel just under the grid can still be read. At
    // 799 the scale is 0 and the minimum of 200 applies.
    page = QImage(std::max(width_, 1), std::max(470 * (width_ / 800), 200), QImage::Format_RGB32);
    page.fill(platform::toQColor(kUntouched));
    painter_ = std::make_unique<QPainter>(&page);
    ++jobs;
  }
  int pageWidth() const override { return width_; }
  // Valid only between beginDoc and endDoc; outside a job painter_ is null and must not be
  // dereferenced.
  QPainter& canvas() override { return *painter_; }
  // The painter is destroyed here so that painting on the image has ended before a test reads it,
  // and before the next beginDoc replaces the image.
  void endDoc() override {
    cursorAtEnd = currentCursor();
    painter_.reset();
  }

  // An empty result means that no override cursor is set, which is the normal state outside a job.
  // It is static so that tests with other printers can ask too.
  static std::optional<Qt::CursorShape> currentCursor() {
    if (const QCursor* cursor = QApplication::overrideCursor()) return cursor->shape();
    return std::nullopt;
  }

  QImage page;
  int jobs = 0;
  std::optional<Qt::CursorShape> cursorAtBegin;
  std::optional<Qt::CursorShape> cursorAtEnd;

 private:
  int width_;
  // Declared after page, and therefore destroyed before it: a painter must not outlive the image
  // it paints on.
  std::unique_ptr<QPainter> painter_;
};

// A system without a printer: every job is refused at its start.
class NoPrinter : public platform::Printer {
 public:
  // The attempt is counted before the throw, so a test can tell a refused job from one that was
  // never started.
  void beginDoc() override {
    ++attempts;
    throw platform::PrinterError("Kein Drucker gefunden.");
  }
  int pageWidth() const override { return 0; }
  // There is no painter to return a reference to, so a caller that goes on after the refused start
  // gets an exception instead of a page.
  QPainter& canvas() override { throw std::logic_error("no page without a job"); }
  void endDoc() override { throw std::logic_error("no job to end"); }
  int attempts = 0;
};

// A main window printing on a printer of the test's choice; printing needs no start-up.
struct WindowWith {
  // The printer belongs to the test, which declares it before the window so that it outlives the
  // form.
  explicit WindowWith(platform::Printer& printer)
      : form(shell::Services{dialogs, sound, printer, QDir::tempPath() + "/", [] {}}) {}
  testing_support::ScriptedDialogs dialogs;
  testing_support::RecordingSound sound;
  // Stands last because its constructor is handed dialogs and sound: members are built in the
  // order of declaration and destroyed in reverse, so both exist for the form's whole life.
  shell::TForm1 form;
};

TColor at(const QImage& page, int x, int y) { return platform::fromQRgb(page.pixel(x, y)); }

// ---- the page layout, in device pixels of a printer -------------------------------

struct Layout {
  int pageWidth;
  // The expected scale, pageWidth / 800 without the remainder, written out by hand so that the
  // test does not repeat the calculation it checks.
  int s;
};

class PrintedLayout : public testing::TestWithParam<Layout> {};

TEST_P(PrintedLayout, SquaresSitAtTheWindowPlacesScaledByTheWholePageWidthOver800) {
  const auto [pageWidth, s] = GetParam();
  ImagePrinter printer(pageWidth);
  WindowWith window(printer);
  finishRound(window.form, kHeart, kOrange);

  window.form.sh_PrinterMouseUp();

  ASSERT_EQ(printer.jobs, 1);
  const QImage& page = printer.page;
  const int size = 40 * s;
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c) {
      SCOPED_TRACE(testing::Message() << "column " << c << ", row " << r);
      // Window places times the scale: column 3 at scale 2 starts at (340 + 120) * 2 = 920.
      const int left = (340 + 40 * c) * s;
      const int top = (60 + 40 * r) * s;
      EXPECT_EQ(at(page, left + size / 2, top + size / 2), isSet(kHeart, c, r) ? kOrange : core::clWhite);
      // Framed in black inside the square, s / 2 device pixels wide (at least one).
      const int frame = std::max(1, s / 2);
      EXPECT_EQ(at(page, left, top + size / 2), core::clBlack);
      // The last frame pixel on the left. With s = 7 the frame is 3 wide: left to left + 2 are
      // black, and left + 3 must already be the square's own colour.
      EXPECT_EQ(at(page, left + frame - 1, top + size / 2), core::clBlack);
      EXPECT_EQ(at(page, left + size / 2, top), core::clBlack);
      // The frame lies inside the square, so on the right it begins at size - frame: with s = 6
      // that is 237 of 240, and pixel 236 is no longer black.
      EXPECT_EQ(at(page, left + size - frame, top + size / 2), core::clBlack);
      EXPECT_NE(at(page, left + frame, top + size / 2), core::clBlack);
      EXPECT_NE(at(page, left + size - frame - 1, top + size / 2), core::clBlack);
    }
  // Nothing beyond the grid's right and bottom edges, nothing just before its left one.
  const int right = 740 * s, bottom = 460 * s;
  // The square's pixels end at right - 1, so right itself is the first one outside. The 5 added to
  // the other coordinate keeps the sample beside the grid and not at its corner.
  EXPECT_EQ(at(page, right, 60 * s + 5), kUntouched);
  EXPECT_EQ(at(page, 340 * s + 5, bottom), kUntouched);
  EXPECT_EQ(at(page, 340 * s - 1, 60 * s + 5), kUntouched);
  // The heading's cell is white and starts at (130s, 10s).
  EXPECT_EQ(at(page, 130 * s, 10 * s), core::clWhite);
  EXPECT_EQ(at(page, 130 * s - 1, 10 * s), kUntouched);
  EXPECT_EQ(at(page, 130 * s, 10 * s - 1), kUntouched);
}

// 5599 and 5600 stand on either side of a step in the scale: 5599 / 800 is still 6, 5600 / 800 is
// 7. A rounded or fractional scale would fail at 5599. 1600 gives the thinnest frame, one pixel.
INSTANTIATE_TEST_SUITE_P(PageWidths, PrintedLayout,
                         testing::Values(Layout{4800, 6}, Layout{5599, 6}, Layout{5600, 7}, Layout{1600, 2}),
                         [](const testing::TestParamInfo<Layout>& info) {
                           return "width" + std::to_string(info.param.pageWidth);
                         });

// 799 / 800 is 0 in whole numbers, so the heading's place (130 * 0, 10 * 0) falls on the corner
// and the squares have no size.
TEST(Printing, APageNarrowerThan800DevicePixelsGetsTheHeadingAtTheCornerAndNoSquares) {
  ImagePrinter printer(799);
  WindowWith window(printer);
  finishRound(window.form, kHeart, kOrange);

  window.form.sh_PrinterMouseUp();

  ASSERT_EQ(printer.jobs, 1);
  EXPECT_EQ(at(printer.page, 0, 0), core::clWhite);  // the heading's cell
  int orange = 0;
  // The whole page is searched, because a square drawn by mistake could be anywhere and not only
  // at the corner.
  for (int y = 0; y < printer.page.height(); ++y)
    for (int x = 0; x < printer.page.width(); ++x) orange += at(printer.page, x, y) == kOrange ? 1 : 0;
  EXPECT_EQ(orange, 0);
  EXPECT_TRUE(window.dialogs.shown.empty());
}

TEST(Printing, TheDesignerPrintsThePatternBeingDrawnInItsColour) {
  // 1600 / 800 gives the scale 2 by which the sampled places below are multiplied.
  ImagePrinter printer(1600);
  WindowWith window(printer);
  shell::TForm1& form = window.form;
  form.game().GameState = gsDesign;
  form.game().Pattern = gridOf(kCross);
  // The heart differs from the cross, so printing Painted in place of Pattern would give wrong
  // squares.
  form.game().Painted = gridOf(kHeart);  // left over from an earlier round: not what the designer shows
  form.game().PaintColor = core::clGreen;

  form.sh_EprinterMouseUp();

  ASSERT_EQ(printer.jobs, 1);
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c)
      EXPECT_EQ(at(printer.page, (340 + 40 * c + 20) * 2, (60 + 40 * r + 20) * 2),
                isSet(kCross, c, r) ? core::clGreen : core::clWhite)
          << "column " << c << ", row " << r;
}

TEST(Printing, ShowsTheHourglassWhileThePageIsMadeAndTheNormalCursorAfterwards) {
  ImagePrinter printer(1600);
  WindowWith window(printer);
  finishRound(window.form, kHeart, kOrange);

  window.form.sh_PrinterMouseUp();

  // The optional is also empty if no job ran, so this comparison fails in that case as well.
  EXPECT_EQ(printer.cursorAtBegin, Qt::WaitCursor);
  EXPECT_EQ(printer.cursorAtEnd, Qt::WaitCursor);
  // Checks that the override was taken away again, not merely replaced by an arrow; one left on
  // Qt's stack would keep hiding the widgets' own cursors.
  EXPECT_EQ(ImagePrinter::currentCursor(), std::nullopt);
}

TEST(Printing, PrintingTwiceGivesTheSamePageAndLeavesTheRoundAsItWas) {
  ImagePrinter printer(1600);
  WindowWith window(printer);
  shell::TForm1& form = window.form;
  finishRound(form, kHeart, kOrange);
  // Copies, not references: they have to keep the state from before printing for the comparison
  // afterwards.
  const Grid pattern = form.game().Pattern, painted = form.game().Painted;

  form.sh_PrinterMouseUp();
  // The second job replaces printer.page, so the first page is kept as an image of its own.
  const QImage first = printer.page.copy();
  form.sh_PrinterMouseUp();

  EXPECT_EQ(printer.jobs, 2);
  EXPECT_EQ(printer.page, first);
  EXPECT_EQ(form.game().GameState, gsEnded);
  EXPECT_EQ(form.game().Pattern, pattern);
  EXPECT_EQ(form.game().Painted, painted);
  EXPECT_EQ(form.game().PaintColor, kOrange);
  EXPECT_EQ(form.game().Correct, 31);
  EXPECT_EQ(form.game().Errors, 4);
  EXPECT_EQ(form.game().Seconds, 77);
  EXPECT_EQ(form.game().RoundDone, 1);
  EXPECT_TRUE(window.dialogs.shown.empty());
}

TEST(Printing, WithoutAPrinterTheTeacherIsToldSoAndTheGameGoesOnUnchanged) {
  NoPrinter printer;
  WindowWith window(printer);
  shell::TForm1& form = window.form;
  finishRound(form, kHeart, kOrange);
  const Grid pattern = form.game().Pattern, painted = form.game().Painted;

  form.sh_PrinterMouseUp();
  // The second attempt shows that a refused job leaves nothing behind that would block or silence
  // the next one.
  form.sh_PrinterMouseUp();

  EXPECT_EQ(printer.attempts, 2);
  ASSERT_EQ(window.dialogs.shown.size(), 2u);
  for (const testing_support::ShownDialog& shown : window.dialogs.shown) {
    EXPECT_EQ(shown.kind, testing_support::ShownDialog::Kind::Message);
    EXPECT_EQ(shown.text, "Kein Drucker gefunden.");
    EXPECT_EQ(shown.type, platform::MsgDlgType::Warning);
    EXPECT_EQ(shown.buttons, platform::MsgDlgButtons{platform::MsgDlgBtn::OK});
    EXPECT_TRUE(shown.helpText.isEmpty());
  }
  // The hourglass must be gone although the job ended with an exception and endDoc was never
  // reached.
  EXPECT_EQ(ImagePrinter::currentCursor(), std::nullopt);
  EXPECT_EQ(form.game().GameState, gsEnded);
  EXPECT_EQ(form.game().Pattern, pattern);
  EXPECT_EQ(form.game().Painted, painted);
  EXPECT_EQ(form.game().PaintColor, kOrange);
  EXPECT_EQ(form.game().Correct, 31);
  EXPECT_EQ(form.game().Errors, 4);
  EXPECT_EQ(form.game().Seconds, 77);
  EXPECT_FALSE(form.terminateRequested());
}

TEST(Printing, APdfPrinterThatCannotWriteItsFileSaysThereIsNoPrinter) {
  QTemporaryDir folder;
  // The folders in between do not exist, so the PDF cannot be created at this path.
  platform::QtPrinter printer(folder.path() + "/no/such/folder/page.pdf");
  WindowWith window(printer);
  finishRound(window.form, kHeart, kOrange);

  window.form.sh_PrinterMouseUp();

  ASSERT_EQ(window.dialogs.messages().size(), 1u);
  // Only the beginning is compared, since more text may follow the sentence.
  EXPECT_TRUE(window.dialogs.messages().front().startsWith("Kein Drucker gefunden."));
  EXPECT_EQ(ImagePrinter::currentCursor(), std::nullopt);
  // The refused job is over: the next one is not told the printer is still busy.
  window.form.sh_PrinterMouseUp();
  ASSERT_EQ(window.dialogs.messages().size(), 2u);
  EXPECT_TRUE(window.dialogs.messages().back().startsWith("Kein Drucker gefunden."));
}

// ---- the real PDF page, rendered by poppler -----------------------------------------

QString run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  // A program that cannot be started, takes longer than a minute or reports an error gives an
  // empty string, which then fails the caller's comparison.
  if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(PrintedPdf, ShowsTheDatedHeadingAndTheFinishedBoardAtTheirScaledPlaces) {
  testing_support::TestGame game;
  finishRound(game.form(), kHeart, kOrange);
  // The date is taken before and after printing, and either one is accepted in the heading, so
  // that a run across midnight does not fail.
  const QDate before = QDate::currentDate();

  game.form().sh_PrinterMouseUp();

  const QDate after = QDate::currentDate();
  ASSERT_TRUE(game.dialogs.shown.empty());
  ASSERT_TRUE(QFileInfo(game.printedPdf()).size() > 0);

  // Where the printable area lies on the sheet: the same default page the game's printer uses.
  QPrinter reference(QPrinter::HighResolution);
  reference.setOutputFormat(QPrinter::PdfFormat);
  const int resolution = reference.resolution();
  // Gives the printable area in device pixels from the sheet's corner. The game draws relative to
  // this area while poppler measures from the sheet, so its left and top are added to the places
  // below.
  const QRect printable = reference.pageLayout().paintRectPixels(resolution);
  const int pageWidth = game.printer().pageWidth();
  ASSERT_EQ(pageWidth, printable.width());
  const int s = pageWidth / 800;
  ASSERT_GT(s, 0);

  // The text: one heading with today's date, no field numbers.
  const QString text = run("pdftotext", {"-layout", game.printedPdf(), "-"}).trimmed();
  EXPECT_TRUE(text == expectedHeading(before) || text == expectedHeading(after)) << text.toStdString();

  // The heading's left edge, in points from the sheet's left edge.
  const QString boxes = run("pdftotext", {"-bbox", game.printedPdf(), "-"});
  const QRegularExpressionMatch first =
      QRegularExpression(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>Kolvexspiel</word>)re").match(boxes);
  ASSERT_TRUE(first.hasMatch()) << boxes.toStdString();
  // PDF points are 1/72 inch. With a resolution of 1200, s = 11 and no margin, the heading would
  // start at 130 * 11 * 72 / 1200 = 85.8 points.
  EXPECT_NEAR(first.captured(1).toDouble(), (printable.left() + 130.0 * s) * 72.0 / resolution, 2.0);

  // The board, rendered at 300 dpi: fine enough to see the outer frame lines.
  const int dpi = 300;
  const QTemporaryDir renders;
  const QString stem = renders.path() + "/page";
  // With -singlefile pdftoppm adds no page number to the name, so the picture is exactly stem +
  // ".png".
  ASSERT_EQ(QProcess::execute("pdftoppm", {"-r", QString::number(dpi), "-png", "-singlefile", game.printedPdf(), stem}),
            0);
  const QImage page(stem + ".png");
  ASSERT_FALSE(page.isNull());
  // Turns device pixels into picture pixels: at a resolution of 1200 the factor is 300 / 1200 =
  // 0.25.
  const double scale = double(dpi) / resolution;
  // Compares the three colour bytes one by one and allows each a difference of 6, since a rendered
  // colour need not match to the last step.
  auto near = [](TColor seen, TColor wanted) {
    for (int shift : {0, 8, 16})
      if (std::abs(int((seen >> shift) & 0xFF) - int((wanted >> shift) & 0xFF)) > 6) return false;
    return true;
  };
  auto pixelAt = [&](double deviceX, double deviceY) {
    return at(page, int((printable.left() + deviceX) * scale), int((printable.top() + deviceY) * scale));
  };
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c) {
      const double left = (340 + 40 * c) * s, top = (60 + 40 * r) * s;
      const TColor wanted = isSet(kHeart, c, r) ? kOrange : core::clWhite;
      EXPECT_TRUE(near(pixelAt(left + 20 * s, top + 20 * s), wanted)) << "column " << c << ", row " << r;
    }
  // The grid's frame: a dark line at each square's left edge between two rows of the board.
  int darkColumns = 0;
  // 80 is halfway down the top row, which reaches from 60 to 100, so the scan crosses the upright
  // lines and not a horizontal one.
  const int y = int((printable.top() + 80 * s) * scale);
  // Starts and ends 10 units outside the grid, so both outer lines are met. Only a change from
  // light to dark counts, so the touching frames of two neighbours are one line: ten squares give
  // 11. kOrange has a grey value of 151, also under 160, so a painted square in this row would
  // merge with its lines.
  for (int x = int((printable.left() + 330 * s) * scale); x < int((printable.left() + 750 * s) * scale); ++x)
    if (qGray(page.pixel(x, y)) < 160 && (x == 0 || qGray(page.pixel(x - 1, y)) >= 160)) ++darkColumns;
  EXPECT_EQ(darkColumns, 11);
}

}  // namespace
