// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Measures of a printed page in millimetres of paper, turned into the
// device's pixels, so that a page comes out the same size on every printer,
// in a PDF file and on the screen's view of it.

#include <QFont>
#include <QString>
#include <algorithm>
#include <cmath>

namespace patterns {

class Paper {
 public:
  explicit Paper(double dotsPerInch) : dotsPerMillimetre_(dotsPerInch / 25.4) {}
  double operator()(double millimetres) const { return millimetres * dotsPerMillimetre_; }
  double toMillimetres(double pixels) const { return pixels / dotsPerMillimetre_; }

 private:
  double dotsPerMillimetre_;
};

// The printouts' letters, `height` millimetres from top to bottom of the line.
inline QFont letters(const Paper& mm, double height, bool bold = false) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(std::max(1, int(std::lround(mm(height)))));
  font.setBold(bold);
  return font;
}

}  // namespace patterns
