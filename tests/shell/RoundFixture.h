// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A started game with helpers to open a pattern drawn as ten text lines, to
// release the mouse on a field by its number, and to probe the two surfaces.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <utility>

#include "core/Field.h"
#include "tests/support/TestGame.h"

namespace core_testing {

// A pixel inside a field's square, away from its outline and below its number
// (whose text cell may have a background of its own).
inline QPoint squareInside(int number) {
  const core::Field field = core::fieldOfNumber(number);
  return QPoint(core::squareLeft(field.column) + 33, core::squareTop(field.row) + 33);
}

// Where the number of a field is written, generously: 19-pixel digits, up to three.
inline QRect numberArea(int number) { return QRect(core::numberLeft(number), core::numberTop(number), 30, 22); }

inline int countColour(const QImage& image, const QRect& area, core::TColor colour) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (platform::fromQRgb(image.pixel(x, y)) == colour) ++count;
  return count;
}

class RoundFixture : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.start());
    // The start tune of start-up is not part of what a test looks at.
    game.sound.events.clear();
  }

  shell::TForm1& form() { return game.form(); }
  const QImage& window() { return form().screen().Canvas().image(); }
  const QImage& buffer() { return form().screen().pictures().ScreenBmp.image(); }
  const QImage& background() { return form().screen().pictures().BackgroundBmp.image(); }
  bool visible(QWidget* widget) { return widget->isVisibleTo(&form().window()); }

  // Writes the pattern into "Reihen" and chooses it with "Öffnen".
  QString openPattern(const QString& name, const std::array<const char*, 10>& rows, core::TColor colour = core::clRed) {
    const QString path = game.writePattern(name, rows, colour);
    game.dialogs.openAnswers.push_back(path);
    form().sh_OpenMouseUp();
    return path;
  }

  // A release in the middle of the field's cell of the board hot spot.
  void releaseOn(int number) {
    const core::Field field = core::fieldOfNumber(number);
    form().Shape1MouseUp(field.column * core::kCellSize + 20, field.row * core::kCellSize + 20);
  }

  // The message area as the window shows it.
  QImage messageArea() { return window().copy(20, 135, 280, 170); }

  // What the message box with these lines looks like, made without the game's
  // drawing code: the box's picture over the background's pictures as the
  // files hold them (pure black lets the background through), and the two
  // lines in 19-pixel Arial, black, centred in the box at 60 and 85 pixels
  // from its top, smoothed onto whatever lies under them.
  static QImage messageBoxWith(const QString& first, const QString& second) {
    const QString pictures = QStringLiteral(KOLVEX_GAME_DIR "/Bilder/");
    const QImage background =
        QImage(pictures + "background.bmp").convertToFormat(QImage::Format_RGB32).copy(20, 135, 280, 170);
    const QImage box = QImage(pictures + "msgscrn.bmp").convertToFormat(QImage::Format_RGB32);
    if (background.isNull() || box.isNull()) return {};
    QImage expected = background;
    for (int y = 0; y < std::min(box.height(), expected.height()); ++y)
      for (int x = 0; x < std::min(box.width(), expected.width()); ++x)
        if ((box.pixel(x, y) & 0xffffff) != 0) expected.setPixel(x, y, box.pixel(x, y));

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(19);
    font.setStyleStrategy(QFont::PreferAntialias);
    const QFontMetrics metrics(font);
    QImage ink(expected.size(), QImage::Format_RGB32);
    ink.fill(Qt::white);
    QPainter painter(&ink);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (const auto& [line, top] : {std::pair{first, 60}, std::pair{second, 85}})
      painter.drawText((280 - metrics.horizontalAdvance(line)) / 2, top + metrics.ascent(), line);
    painter.end();
    for (int y = 0; y < expected.height(); ++y)
      for (int x = 0; x < expected.width(); ++x) {
        const QRgb under = expected.pixel(x, y), glyph = ink.pixel(x, y);
        expected.setPixel(x, y,
                          qRgb(std::min(qRed(under), qRed(glyph)), std::min(qGreen(under), qGreen(glyph)),
                               std::min(qBlue(under), qBlue(glyph))));
      }
    return expected;
  }

  testing_support::TestGame game;
};

}  // namespace core_testing
