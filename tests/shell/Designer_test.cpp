// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFileInfo>
#include <functional>
#include <utility>

#include "tests/patterns/PatternTestSupport.h"
#include "tests/support/TestGame.h"

using namespace core;
using namespace pattern_tests;
using core::rgb;
using core::TColor;
using platform::MsgDlgBtn;
using platform::MsgDlgType;
using testing_support::ShownDialog;

namespace {

// Tests the designer's single commands: entering, toggling fields, new, open, colour and save. The
// fixture starts a fresh game for each test and cuts squares out of the screen buffer, the window
// and the untouched background so that drawing can be compared pixel by pixel. Dialog answers are
// queued before the command that shows the dialog, and a dialog without a queued answer counts as
// cancelled. Most checks come in pairs: what the command must change, and what it must leave alone
// because cancelling or a later save depends on it.
class Designer : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(game.start()); }

  shell::TForm1& form() { return game.form(); }
  // Cuts out the square alone, without the gap to the next one, so drawing in neighbouring cells
  // cannot disturb a comparison.
  QImage squareOf(const platform::Canvas& canvas, Field f) {
    return canvas.image().copy(squareLeft(f.column), squareTop(f.row), kSquareSize, kSquareSize);
  }
  // What an empty field must look like, taken from the background picture, which holds no painted
  // squares.
  QImage backgroundSquare(Field f) { return squareOf(form().screen().pictures().BackgroundBmp.canvas(), f); }

  testing_support::TestGame game;
};

// ---- entering ----

struct EnterCase {
  const char* name;
  std::uint8_t from;
};

// Joins the fixture's helpers with a parameter; WithParamInterface is used because Designer
// already derives from testing::Test.
class DesignerEntering : public Designer, public testing::WithParamInterface<EnterCase> {};

// Every value is first set to something a fresh game would not have, so each check can tell
// cleared from kept. The pattern, the message flag and the dirty flag must be reset; the painted
// fields, colour, record, name and counters belong to the round behind the designer and must
// survive.
TEST_P(DesignerEntering, GivesAnEmptyCleanBoardAndKeepsTheRoundBehindIt) {
  shell::TForm1& f = form();
  f.game().GameState = GetParam().from;
  // Gives the entering something to empty.
  f.game().Pattern[5] = 1;
  f.game().Painted[5] = 1;
  f.game().PaintColor = rgb(10, 200, 30);
  // One recognisable byte throughout the record, so a cleared or refilled record would show in the
  // sample taken below.
  f.game().PatternRecord.bytes.fill(0x42);
  f.game().PatternName = QString("Alt.zrn");
  f.game().RoundDone = 1;
  f.game().Errors = 4;
  f.game().MessageShown = 1;
  f.game().DesignDirty = 1;
  // Something drawn on the board that entering must wipe from buffer and window.
  f.screen().DrawOnBufferAndWindow([](platform::Canvas& surface) {
    surface.setBrushColor(rgb(1, 2, 3));
    // The right and bottom edges are exclusive, so this covers 379 - 342 = 37 pixels each way, the
    // size of one square.
    surface.rectangle(342, 62, 379, 99);
  });

  f.sh_designMouseUp();

  EXPECT_EQ(f.game().GameState, gsDesign);
  EXPECT_TRUE(f.game().PatternIsEmpty());
  EXPECT_FALSE(f.game().DesignDirty);
  EXPECT_FALSE(f.game().MessageShown);
  // Buffer and window are compared separately, because a wipe of only one of them would leave the
  // other with the old square.
  EXPECT_EQ(squareOf(f.screen().pictures().ScreenBmp.canvas(), {0, 0}), backgroundSquare({0, 0}));
  EXPECT_EQ(squareOf(f.screen().Canvas(), {0, 0}), backgroundSquare({0, 0}));
  // What "Abbruch" hands back stays as it was.
  EXPECT_EQ(f.game().Painted[5], 1);
  EXPECT_EQ(f.game().PaintColor, rgb(10, 200, 30));
  EXPECT_EQ(f.game().PatternRecord.bytes[0], 0x42);
  EXPECT_EQ(f.game().PatternName.str(), QString("Alt.zrn"));
  EXPECT_TRUE(f.game().RoundDone);
  EXPECT_EQ(f.game().Errors, 4);
  // Entering also swaps the controls: those of the designer appear and the game's own open command
  // goes.
  EXPECT_TRUE(f.screen().controls().spot(screen::sh_EFertig)->isVisibleTo(&f.window()));
  EXPECT_FALSE(f.screen().controls().spot(screen::sh_Open)->isVisibleTo(&f.window()));
}

INSTANTIATE_TEST_SUITE_P(Cases, DesignerEntering,
                         testing::Values(EnterCase{"FromChoose", gsChoose}, EnterCase{"FromEnded", gsEnded}),
                         [](const testing::TestParamInfo<EnterCase>& info) { return std::string(info.param.name); });

// ---- toggling a field ----

struct ToggleCase {
  // The values 2 and 3 are included because a cell is a byte, not a flag: toggling changes the
  // lowest bit only, and any value other than 0 is drawn.
  const char* name;
  std::uint8_t before;
  std::uint8_t after;
  bool painted;  // false: the background shows again
};

class DesignerToggle : public Designer, public testing::WithParamInterface<ToggleCase> {};

// For ThreeBecomesTwo the cell goes from 3 to 2, which is still not 0, so the square stays painted
// although its lowest bit was cleared.
TEST_P(DesignerToggle, FlipsOnlyTheLowestBitAndDrawsTheSquareOnBufferAndWindow) {
  shell::TForm1& f = form();
  f.sh_designMouseUp();
  const TColor color = rgb(200, 40, 90);
  // Set after entering and different from the usual blue, so the pixels prove that the current
  // colour is used.
  f.game().PaintColor = color;
  const Field field{3, 7};
  // Written straight into the grid, because toggling from an empty field reaches only 0 and 1.
  f.game().Pattern[std::size_t(gridIndex(field))] = GetParam().before;
  // A full copy; with the toggled cell put back below, one comparison covers the other 99 fields.
  const Grid othersBefore = f.game().Pattern;
  // The square directly to the right, where drawing that is too wide would spill over.
  const QImage neighbour = squareOf(f.screen().pictures().ScreenBmp.canvas(), {4, 7});

  f.DesignToggle(field);

  EXPECT_EQ(f.game().Pattern[std::size_t(gridIndex(field))], GetParam().after);
  Grid others = f.game().Pattern;
  others[std::size_t(gridIndex(field))] = GetParam().before;
  EXPECT_EQ(others, othersBefore);
  EXPECT_TRUE(f.game().DesignDirty);
  const int x = squareLeft(field.column);
  const int y = squareTop(field.row);
  // The constant view of the window's canvas gives both pointers the same type, which the braced
  // list needs.
  for (const platform::Canvas* surface :
       {&f.screen().pictures().ScreenBmp.canvas(), &std::as_const(f.screen().Canvas())}) {
    if (GetParam().painted) {
      // A square is 37 pixels wide, offsets 0 to 36: 18 is its middle, 1 lies just inside the
      // outline, and 0 and 36 are the outline's corners.
      EXPECT_EQ(surface->pixel(x + 18, y + 18), color);
      EXPECT_EQ(surface->pixel(x + 1, y + 1), color);
      EXPECT_EQ(surface->pixel(x, y), core::clBlack) << "outlined by the default pen";
      EXPECT_EQ(surface->pixel(x + 36, y + 36), core::clBlack);
    } else {
      EXPECT_EQ(squareOf(*surface, field), backgroundSquare(field));
    }
  }
  EXPECT_EQ(squareOf(f.screen().pictures().ScreenBmp.canvas(), {4, 7}), neighbour) << "only the clicked square changes";
}

INSTANTIATE_TEST_SUITE_P(Cases, DesignerToggle,
                         testing::Values(ToggleCase{"EmptyBecomesSet", 0, 1, true},
                                         ToggleCase{"SetBecomesEmpty", 1, 0, false},
                                         ToggleCase{"ThreeBecomesTwo", 3, 2, true},
                                         ToggleCase{"TwoBecomesThree", 2, 3, true}),
                         [](const testing::TestParamInfo<ToggleCase>& info) { return std::string(info.param.name); });

TEST_F(Designer, ClickingAFieldTwiceShowsTheBackgroundButLeavesTheDrawingDirty) {
  form().sh_designMouseUp();
  // A release in the gap right of a square belongs to the cell that holds the gap.
  const int x = 2 * kCellSize + 39;
  // Offset 10 lies well inside the square of row 3; only the horizontal position falls into the
  // gap, at offset 39 behind the last pixel 36.
  const int y = 3 * kCellSize + 10;

  form().Shape1MouseUp(x, y);
  // Column 2 in row 3 is field 3 * 10 + 2 + 1 = 33.
  EXPECT_EQ(fieldsOf(form().game().Pattern), std::set<int>{33});
  EXPECT_EQ(form().screen().pictures().ScreenBmp.canvas().pixel(squareLeft(2) + 18, squareTop(3) + 18),
            form().game().PaintColor);
  form().Shape1MouseUp(x, y);

  EXPECT_TRUE(form().game().PatternIsEmpty());
  EXPECT_EQ(squareOf(form().screen().Canvas(), {2, 3}), backgroundSquare({2, 3}));
  EXPECT_TRUE(form().game().DesignDirty);
  EXPECT_EQ(form().game().GameState, gsDesign);
}

// ---- commands that keep the designer open ----

struct StayCase {
  const char* name;
  std::function<void(testing_support::TestGame&)> run;
};

class DesignerStays : public Designer, public testing::WithParamInterface<StayCase> {};

// One click makes the drawing dirty, and none of these commands may lose that: a cancelled save
// has stored nothing, and a colour does not touch the fields.
TEST_P(DesignerStays, InDesignAndLeavesTheDirtyFlagAsItWas) {
  game.writePattern("Herz.zrn", kHeartRows);
  form().sh_designMouseUp();
  form().DesignToggle({0, 0});

  GetParam().run(game);

  EXPECT_EQ(form().game().GameState, gsDesign);
  EXPECT_TRUE(form().game().DesignDirty);
}

// The two cancelled cases queue no answer, which is how the dialog is made to return without a
// choice.
INSTANTIATE_TEST_SUITE_P(
    Cases, DesignerStays,
    testing::Values(StayCase{"SaveCancelled", [](testing_support::TestGame& g) { g.form().sh_ESaveMouseUp(); }},
                    StayCase{"ColourChosen",
                             [](testing_support::TestGame& g) {
                               g.dialogs.colorAnswers.push_back(core::clGreen);
                               g.form().sh_EColorMouseUp();
                             }},
                    StayCase{"ColourCancelled", [](testing_support::TestGame& g) { g.form().sh_EColorMouseUp(); }}),
    [](const testing::TestParamInfo<StayCase>& info) { return std::string(info.param.name); });

// Opening leaves the drawing clean, so New asks nothing here and no message answer has to be
// queued.
TEST_F(Designer, NewEmptiesTheGridButKeepsTheStoredName) {
  const QString path = game.writePattern("Herz.zrn", kHeartRows);
  form().sh_designMouseUp();
  game.dialogs.openAnswers.push_back(path);
  form().sh_EOpenMouseUp();

  form().sh_ENeuMouseUp();

  EXPECT_TRUE(form().game().PatternIsEmpty());
  EXPECT_EQ(form().game().PatternName.str(), QString("Herz.zrn"));
  EXPECT_FALSE(form().game().DesignDirty) << "an empty grid holds nothing to save";
}

TEST_F(Designer, OpenTakesTheFileAndMakesTheNextSaveProposeIt) {
  const QString path = game.writePattern("Herz.zrn", kHeartRows, rgb(250, 100, 0));
  form().sh_designMouseUp();
  game.dialogs.openAnswers.push_back(path);

  form().sh_EOpenMouseUp();

  EXPECT_EQ(form().game().PaintColor, rgb(250, 100, 0));
  // The number of set fields in the heart, counted again when the file is opened.
  EXPECT_EQ(form().game().PatternCount, 18);
  EXPECT_EQ(form().game().PatternName.str(), QString("Herz.zrn"));
  EXPECT_EQ(form().OpenDialog1.FileName, path);
  EXPECT_TRUE(game.dialogs.messages().empty());
  // The opened pattern shows in its colour.
  const Field first = fieldOfNumber(*fieldsOf(form().game().Pattern).begin());
  EXPECT_EQ(
      form().screen().pictures().ScreenBmp.canvas().pixel(squareLeft(first.column) + 18, squareTop(first.row) + 18),
      rgb(250, 100, 0));

  form().sh_ESaveMouseUp();  // cancelled: only the proposal matters here
  EXPECT_EQ(game.dialogs.shown.back().kind, ShownDialog::Kind::Save);
  // For a save dialog the log keeps the proposed path as its text.
  EXPECT_EQ(game.dialogs.shown.back().text, path);
}

// The record keeps its old colour until a save fills it, so a colour tried out in the designer
// does not alter what cancelling brings back.
TEST_F(Designer, ColourChangesThePaintColourOnlyAndNotTheRecord) {
  form().sh_designMouseUp();
  // A copy of the bytes, not a reference, or the comparison below would compare the record with
  // itself.
  const auto recordBefore = form().game().PatternRecord.bytes;
  game.dialogs.colorAnswers.push_back(core::clGreen);

  form().sh_EColorMouseUp();

  EXPECT_EQ(form().game().PaintColor, core::clGreen);
  EXPECT_EQ(form().game().PatternRecord.bytes, recordBefore);
  EXPECT_FALSE(form().game().DesignDirty);
}

// ---- saving ----

struct OverwriteCase {
  const char* name;
  platform::ModalResult answer;
  bool writes;
};

class DesignerOverwrite : public Designer, public testing::WithParamInterface<OverwriteCase> {};

// The save goes through a fixed order: path from the dialog, record filled, overwrite question,
// file written. Declining therefore leaves the file, the name and the dirty flag untouched, but
// the record already holds the new drawing.
TEST_P(DesignerOverwrite, OnlyOkReplacesAnExistingFile) {
  const QString path = game.writePattern("Herz.zrn", kHeartRows);
  const QByteArray before = fileBytes(path);
  form().sh_designMouseUp();
  // Fields are given as column and row: {5, 5} is 5 * 10 + 5 + 1 = 56.
  form().DesignToggle({5, 5});  // field 56
  form().DesignToggle({6, 5});  // field 57
  game.dialogs.saveAnswers.push_back(path);
  game.dialogs.messageAnswers.push_back(GetParam().answer);

  // The return value tells a caller whether the drawing is really in a file, as opposed to the
  // dialog merely having been answered.
  const bool written = form().sh_ESaveMouseUp();

  ASSERT_EQ(game.dialogs.messages().size(), 1u) << "the question and nothing else";
  const ShownDialog& question = game.dialogs.shown.back();
  EXPECT_EQ(question.text, QString("Datei schon vorhanden!\r\rSoll ich sie überschreiben?"));
  EXPECT_EQ(question.type, MsgDlgType::Information);
  EXPECT_EQ(question.buttons, (platform::MsgDlgButtons{MsgDlgBtn::OK, MsgDlgBtn::Abort, MsgDlgBtn::Help}));
  EXPECT_EQ(question.helpContext, 909);
  EXPECT_EQ(question.escape, platform::EscapeKey::LikeClosing) << "Escape must not overwrite the file";
  EXPECT_EQ(written, GetParam().writes);
  // The record is filled before the question is asked.
  EXPECT_EQ(fieldsOf(form().game().PatternRecord.cells()), (std::set<int>{56, 57}));
  // The count belongs to the filled record, so it is 2 even when the file is not written.
  EXPECT_EQ(form().game().PatternCount, 2);
  if (GetParam().writes) {
    const QByteArray saved = fileBytes(path);
    core::PatternRecord record;
    std::copy(saved.begin(), saved.end(), record.bytes.begin());
    EXPECT_EQ(fieldsOf(record.cells()), (std::set<int>{56, 57}));
    EXPECT_EQ(record.color(), core::clBlue);
    EXPECT_FALSE(form().game().DesignDirty);
    EXPECT_EQ(form().game().PatternName.str(), QString("Herz.zrn"));
  } else {
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_TRUE(form().game().DesignDirty);
    // No file was opened before, so a name here could only have come from the declined save.
    EXPECT_TRUE(form().game().PatternName.isEmpty());
    // "Abbruch" now brings back the declined drawing from the record.
    form().sh_EEscMouseUp();
    EXPECT_EQ(fieldsOf(form().game().Pattern), (std::set<int>{56, 57}));
  }
}

// Cancel is not among the question's buttons; it stands for the dialog being closed or left with
// Escape and must count as a refusal.
INSTANTIATE_TEST_SUITE_P(Cases, DesignerOverwrite,
                         testing::Values(OverwriteCase{"Ok", platform::ModalResult::OK, true},
                                         OverwriteCase{"Abort", platform::ModalResult::Abort, false},
                                         OverwriteCase{"Closed", platform::ModalResult::Cancel, false}),
                         [](const testing::TestParamInfo<OverwriteCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(Designer, ANameTypedWithoutExtensionIsSavedAsZrn) {
  form().sh_designMouseUp();
  form().DesignToggle({1, 1});
  game.dialogs.saveAnswers.push_back(game.patternDir() + "Stern");

  ASSERT_TRUE(form().sh_ESaveMouseUp());

  // The full length of a pattern file: 32 bytes followed by one byte for each of the 100 fields.
  EXPECT_EQ(QFileInfo(game.patternDir() + "Stern.zrn").size(), 132);
  // Rules out that a file was also created under the bare name.
  EXPECT_FALSE(QFileInfo::exists(game.patternDir() + "Stern"));
  EXPECT_EQ(form().game().PatternName.str(), QString("Stern.zrn"));
  // The dialog keeps the completed name as well, not just the text that was typed.
  EXPECT_EQ(form().SaveDialog1.FileName, game.patternDir() + "Stern.zrn");
  EXPECT_TRUE(game.dialogs.messages().empty()) << "a new file needs no question";
}

TEST_F(Designer, AnEmptyGridIsSavedLikeAnyOther) {
  form().sh_designMouseUp();
  const QString path = game.patternDir() + "Leer.zrn";
  game.dialogs.saveAnswers.push_back(path);

  ASSERT_TRUE(form().sh_ESaveMouseUp());

  // Skips the first 32 bytes and compares the cells; a file that is too short fails here as well,
  // because fewer than 100 bytes would remain.
  EXPECT_EQ(fileBytes(path).mid(32), QByteArray(100, '\0'));
  EXPECT_EQ(form().game().PatternCount, 0);
}

}  // namespace
