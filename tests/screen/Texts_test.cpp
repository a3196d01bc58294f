#include "tests/screen/ScreenFixture.h"

using namespace core;
using core::rgb;
using screen_testing::changedBounds;
using screen_testing::sameArea;

namespace {

const QRect kMessageArea(20, 135, 280, 170);
const QRect kTitleLine(340, 475, 460, 20);

class Texts : public screen_testing::ScreenFixture {};

TEST_F(Texts, TheMessageBoxSavesWhatItCoversAndCopyingItBackRestoresThePixelsExactly) {
  // Something that is not the background under the box: the target panel.
  form().Target = 12;
  form().PatternCount = 10;
  form().Correct = 3;
  form().DrawTargetPanel();
  const QImage before = buffer().copy(kMessageArea);

  form().ShowMessageBox(QStringLiteral("Falsch! Das war 15!"), QStringLiteral("Klicke auf 12!"));

  EXPECT_TRUE(form().MessageShown);
  EXPECT_EQ(form().UnderMessageBmp.image(), before);
  EXPECT_NE(buffer().copy(kMessageArea), before);
  EXPECT_TRUE(sameArea(buffer(), window(), kMessageArea));

  // How the box is taken away again.
  form().ScreenBmp.canvas().copyRect(20, 135, 280, 170, form().UnderMessageBmp.canvas(), 0, 0);
  form().Canvas().copyRect(20, 135, 280, 170, form().UnderMessageBmp.canvas(), 0, 0);
  EXPECT_EQ(buffer().copy(kMessageArea), before);
  EXPECT_EQ(window().copy(kMessageArea), before);
}

TEST_F(Texts, MessageLinesAreCentredInTheBox) {
  form().DrawIcon(false, true, true, ikMessageBox);
  const QImage box = buffer().copy();

  form().ShowMessageBox(QStringLiteral("Prima! Alle Zahlen"), QStringLiteral("richtig angemalt!"));

  for (const QRect line : {QRect(0, 195, 800, 19), QRect(0, 220, 800, 19)}) {
    const QRect ink = changedBounds(buffer(), box, line);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_NEAR(ink.center().x(), 20 + 280 / 2, 3);
  }
  // Both lines are written with a clear brush: no text cell is filled.
  EXPECT_EQ(form().ScreenBmp.canvas().brushStyle(), platform::BrushStyle::Clear);
  EXPECT_EQ(form().Canvas().brushStyle(), platform::BrushStyle::Clear);
}

TEST_F(Texts, ThePatternNameIsCentredOnTheSamePlaceOnBothSurfaces) {
  const QString title = QStringLiteral("Muster: unbenannt");
  form().DrawPatternName(title);

  const QRect around(380, 470, 300, 30);
  EXPECT_TRUE(sameArea(buffer(), window(), around));
  const QRect ink = changedBounds(buffer(), background(), around);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_NEAR(ink.center().x(), 570, 3);
  EXPECT_GE(ink.top(), 475);
}

TEST_F(Texts, ANewPatternNameWipesTheOldOneOnBothSurfaces) {
  // One of the longest names of the patterns that come with the game.
  const QString oldTitle = QStringLiteral("Muster: Schmetterling.zrn");
  const QString newTitle = QStringLiteral("Muster: Ei");
  form().DrawPatternName(newTitle);
  const QImage onlyNewBuffer = buffer().copy(kTitleLine);
  const QImage onlyNewWindow = window().copy(kTitleLine);
  // The old title must lie within the erased line for the comparison to hold.
  ASSERT_LE(form().ScreenBmp.canvas().textWidth(oldTitle), kTitleLine.width());

  form().DrawPatternName(oldTitle);
  form().DrawPatternName(newTitle);

  EXPECT_EQ(buffer().copy(kTitleLine), onlyNewBuffer);
  EXPECT_EQ(window().copy(kTitleLine), onlyNewWindow);
}

// A name wider than the title line starts left of the board, and its
// underscores and descenders reach below the line's strip: none of it may
// stay when a shorter name follows, not even after a repaint.
TEST_F(Texts, ANameWiderThanTheTitleLineLeavesNothingBehindWhenAShortOneFollows) {
  const QString longTitle = QStringLiteral("Muster: ganz_langer_Name_mit_jpgqy_Unterlaengen_2024.zrn");
  const QString shortTitle = QStringLiteral("Muster: Ei.zrn");
  form().DrawPatternName(shortTitle);
  const QImage onlyShortBuffer = buffer().copy();
  const QImage onlyShortWindow = window().copy();
  ASSERT_GT(form().ScreenBmp.canvas().textWidth(longTitle), kTitleLine.width());

  form().DrawPatternName(longTitle);
  ASSERT_NE(buffer().copy(0, 470, 340, 30), onlyShortBuffer.copy(0, 470, 340, 30));
  form().DrawPatternName(shortTitle);
  form().FormPaint();

  EXPECT_EQ(buffer(), onlyShortBuffer);
  EXPECT_EQ(window(), onlyShortWindow);
}

TEST_F(Texts, ThePatternNameRenewsWhatAMessageBoxWillBeRemovedTo) {
  form().Target = 12;
  form().DrawTargetPanel();

  form().DrawPatternName(QStringLiteral("Muster: Herz.zrn"));

  EXPECT_EQ(form().UnderMessageBmp.image(), buffer().copy(kMessageArea));
}

TEST_F(Texts, CaptionsAndBigTextsAreArialWithoutBackgroundOnBothSurfaces) {
  for (platform::Canvas* surface : {&form().ScreenBmp.canvas(), &form().Canvas()}) surface->setBrushColor(rgb(1, 2, 3));

  form().DrawCaption(100, 100, QStringLiteral("Sound"));
  for (const platform::Canvas* surface : {&form().ScreenBmp.canvas(), &form().Canvas()}) {
    EXPECT_EQ(surface->fontPixelSize(), 13);
    EXPECT_EQ(surface->fontName(), QStringLiteral("Arial"));
    EXPECT_EQ(surface->brushStyle(), platform::BrushStyle::Clear);
  }
  form().DrawBigText(100, 200, QStringLiteral("Klicke auf das Feld"));
  for (const platform::Canvas* surface : {&form().ScreenBmp.canvas(), &form().Canvas()})
    EXPECT_EQ(surface->fontPixelSize(), 19);

  EXPECT_TRUE(sameArea(buffer(), window(), QRect(90, 90, 300, 140)));
  EXPECT_EQ(screen_testing::countColour(buffer(), QRect(90, 90, 300, 140), rgb(1, 2, 3)), 0);
}

}  // namespace
