// SPDX-License-Identifier: GPL-3.0-or-later
// The game on a screen scaled to 200 %: run with QT_SCALE_FACTOR=2, headless
// and on an X server. Its texts must be drawn at the screen's resolution: the
// start prompt's pixels are exactly what Qt draws for the same text at twice
// the size on the picture of twice the size, while the screen of scale 1,
// enlarged smoothly, is far from it.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "screen/Layout.h"
#include "screen/PlayerTexts.h"
#include "tests/support/TestGame.h"

namespace {

constexpr int kScale = 2;

// The prompt's lines as Qt draws them, black, at twice the size on the
// background picture of twice the size, darkened into it as black text over
// a picture is.
QImage promptDrawnByQt(const QImage& background) {
  QImage glyphs(background.size(), QImage::Format_RGB32);
  glyphs.setDevicePixelRatio(kScale);
  glyphs.fill(Qt::white);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(19);  // 14 points
  font.setStyleStrategy(QFont::PreferAntialias);
  {
    QPainter painter(&glyphs);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int line = 0; line < 2; ++line)
      painter.drawText(screen::kChoosePromptLines[line] + QPoint(0, QFontMetrics(font).ascent()),
                       QString::fromUtf8(screen::texts::kChoosePrompt[line]));
  }
  QImage expected = background.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < expected.height(); ++y)
    for (int x = 0; x < expected.width(); ++x) {
      const QRgb a = expected.pixel(x, y), b = glyphs.pixel(x, y);
      expected.setPixel(x, y,
                        qRgb(std::min(qRed(a), qRed(b)), std::min(qGreen(a), qGreen(b)), std::min(qBlue(a), qBlue(b))));
    }
  return expected;
}

// Pixels of `area` (window coordinates) that differ between the two images of scale 2.
int differingPixels(const QImage& a, const QImage& b, const QRect& area) {
  int count = 0;
  for (int y = area.top() * kScale; y < (area.bottom() + 1) * kScale; ++y)
    for (int x = area.left() * kScale; x < (area.right() + 1) * kScale; ++x) count += a.pixel(x, y) != b.pixel(x, y);
  return count;
}

TEST(AtScaleTwo, TheStartPromptIsDrawnSharpAndASmoothEnlargementIsNot) {
  ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
  testing_support::TestGame::Options options;
  options.withScaledPictures = true;
  testing_support::TestGame game(options);
  ASSERT_TRUE(game.startAndShow());
  const platform::FormWindow& window = game.form().window();
  ASSERT_EQ(window.drawingScale(), kScale);
  const QImage shown = window.surface().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), QSize(1600, 1200));

  // The prompt's two lines, with room around them.
  const QRect prompt(40, 195, 270, 55);
  const QImage expected = promptDrawnByQt(QImage(game.pictureDir() + "2x/background.bmp"));
  EXPECT_EQ(differingPixels(shown, expected, prompt), 0);

  // The screen of scale 1, enlarged smoothly: the letters are soft.
  const QImage plain(QStringLiteral(KOLVEX_SOURCE_DIR "/tests/screen/golden/start.png"));
  ASSERT_EQ(plain.size(), QSize(800, 600));
  const QImage enlarged =
      plain.scaled(1600, 1200, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
  const int prompts = prompt.width() * prompt.height() * kScale * kScale;
  EXPECT_GT(differingPixels(enlarged, expected, prompt), prompts / 20);
}

}  // namespace
