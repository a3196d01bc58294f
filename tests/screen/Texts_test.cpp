// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFont>
#include <QFontMetrics>

#include "tests/screen/ScreenFixture.h"

using namespace core;
using core::rgb;
using screen_testing::changedBounds;
using screen_testing::sameArea;

namespace {

const QRect kMessageArea(20, 135, 280, 170);
const QRect kTitleLine(340, 475, 460, 20);

class Texts : public screen_testing::ScreenFixture {};

TEST_F(Texts, TheMessageBoxSavesWhatItCoversAndRemovingItRestoresThePixelsExactly) {
  // Something that is not the background under the box: the score panel of
  // a round, with its number, bar and prompt.
  form().game().GameState = gsPlay;
  form().game().Target = 12;
  form().game().PatternCount = 10;
  form().game().Correct = 3;
  form().screen().DrawScorePanel();
  form().screen().ShowBuffer();
  const QImage before = buffer().copy(kMessageArea);

  form().screen().ShowMessageBox(QStringLiteral("Falsch! Das war 15!"), QStringLiteral("Klicke auf 12!"));

  EXPECT_EQ(form().screen().pictures().UnderMessageBmp.image(), before);
  EXPECT_NE(buffer().copy(kMessageArea), before);
  EXPECT_TRUE(sameArea(buffer(), window(), kMessageArea));

  form().screen().RemoveMessageBox();
  EXPECT_EQ(buffer().copy(kMessageArea), before);
  EXPECT_EQ(window().copy(kMessageArea), before);
}

TEST_F(Texts, MessageLinesAreCentredInTheBoxWithoutFilledTextCells) {
  // A brush left solid by an earlier routine must not fill the lines' cells.
  constexpr TColor kStale = rgb(1, 2, 3);
  form().screen().DrawOnBufferAndWindow([](platform::Canvas& surface) { surface.setBrushColor(kStale); });
  form().screen().DrawIcon(false, true, true, screen::ikMessageBox);
  const QImage box = buffer().copy();

  form().screen().ShowMessageBox(QStringLiteral("Prima! Alle Zahlen"), QStringLiteral("richtig angemalt!"));

  for (const QRect line : {QRect(0, 195, 800, 19), QRect(0, 220, 800, 19)}) {
    const QRect ink = changedBounds(buffer(), box, line);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_NEAR(ink.center().x(), 20 + 280 / 2, 3);
  }
  for (const QImage* surface : {&buffer(), &window()})
    EXPECT_EQ(screen_testing::countColour(*surface, kMessageArea, kStale), 0);
}

TEST_F(Texts, ThePatternNameIsCentredOnTheSamePlaceOnBothSurfaces) {
  const QString title = QStringLiteral("Muster: unbenannt");
  form().screen().DrawPatternName(title);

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
  form().screen().DrawPatternName(newTitle);
  const QImage onlyNewBuffer = buffer().copy(kTitleLine);
  const QImage onlyNewWindow = window().copy(kTitleLine);
  // The old title must lie within the erased line for the comparison to hold.
  ASSERT_LE(form().screen().pictures().ScreenBmp.canvas().textWidth(oldTitle), kTitleLine.width());

  form().screen().DrawPatternName(oldTitle);
  form().screen().DrawPatternName(newTitle);

  EXPECT_EQ(buffer().copy(kTitleLine), onlyNewBuffer);
  EXPECT_EQ(window().copy(kTitleLine), onlyNewWindow);
}

// A name wider than the title line starts left of the board, and its
// underscores and descenders reach below the line's strip: none of it may
// stay when a shorter name follows, not even after a repaint.
TEST_F(Texts, ANameWiderThanTheTitleLineLeavesNothingBehindWhenAShortOneFollows) {
  const QString longTitle = QStringLiteral("Muster: ganz_langer_Name_mit_jpgqy_Unterlaengen_2024.zrn");
  const QString shortTitle = QStringLiteral("Muster: Ei.zrn");
  form().screen().DrawPatternName(shortTitle);
  const QImage onlyShortBuffer = buffer().copy();
  const QImage onlyShortWindow = window().copy();
  ASSERT_GT(form().screen().pictures().ScreenBmp.canvas().textWidth(longTitle), kTitleLine.width());

  form().screen().DrawPatternName(longTitle);
  ASSERT_NE(buffer().copy(0, 470, 340, 30), onlyShortBuffer.copy(0, 470, 340, 30));
  form().screen().DrawPatternName(shortTitle);
  form().FormPaint();

  EXPECT_EQ(buffer(), onlyShortBuffer);
  EXPECT_EQ(window(), onlyShortWindow);
}

TEST_F(Texts, ThePatternNameRenewsWhatAMessageBoxWillBeRemovedTo) {
  form().game().Target = 12;
  form().screen().DrawTargetPanel();

  form().screen().DrawPatternName(QStringLiteral("Muster: Herz.zrn"));

  EXPECT_EQ(form().screen().pictures().UnderMessageBmp.image(), buffer().copy(kMessageArea));
}

TEST_F(Texts, CaptionsAndBigTextsAreArialWithoutBackgroundOnBothSurfaces) {
  form().screen().DrawOnBufferAndWindow([](platform::Canvas& surface) { surface.setBrushColor(rgb(1, 2, 3)); });

  // Each text as wide as Qt sets it in Arial of its size.
  const struct {
    QPoint at;
    QString text;
    int pixelSize;
  } texts[] = {{{100, 100}, QStringLiteral("Sound"), 13}, {{100, 200}, QStringLiteral("Klicke auf das Feld"), 19}};
  for (const auto& text : texts) {
    const QImage before = buffer().copy();
    if (text.pixelSize == 13)
      form().screen().DrawCaption(text.at.x(), text.at.y(), text.text);
    else
      form().screen().DrawBigText(text.at.x(), text.at.y(), text.text);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(text.pixelSize);
    const QRect ink = changedBounds(buffer(), before, QRect(text.at.x() - 5, text.at.y() - 5, 400, 40));
    EXPECT_NEAR(ink.width(), QFontMetrics(arial).horizontalAdvance(text.text), 3) << text.text.toStdString();
    EXPECT_LE(ink.height(), QFontMetrics(arial).height()) << text.text.toStdString();
  }

  EXPECT_TRUE(sameArea(buffer(), window(), QRect(90, 90, 300, 140)));
  EXPECT_EQ(screen_testing::countColour(buffer(), QRect(90, 90, 300, 140), rgb(1, 2, 3)), 0);
}

}  // namespace
