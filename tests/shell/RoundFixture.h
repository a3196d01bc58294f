#pragma once
// A started game with helpers to open a pattern drawn as ten text lines, to
// release the mouse on a field by its number, and to probe the two surfaces.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QRect>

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
  const QImage& buffer() { return form().screen().ScreenBmp.image(); }
  const QImage& background() { return form().screen().BackgroundBmp.image(); }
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

  // What the message box with these lines looks like, drawn by a fresh game:
  // the box goes over the pristine background, so it does not depend on what
  // was under it, and only its text can tell two boxes apart.
  static QImage messageBoxWith(const QString& first, const QString& second) {
    testing_support::TestGame reference;
    if (!reference.start()) return {};
    reference.form().screen().ShowMessageBox(first, second);
    return reference.form().screen().Canvas().image().copy(20, 135, 280, 170);
  }

  testing_support::TestGame game;
};

}  // namespace core_testing
