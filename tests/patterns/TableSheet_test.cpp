// SPDX-License-Identifier: GPL-3.0-or-later
// A sheet of tables on one page and as text: the words left, the numbers
// right, and a sheet longer than the page made smaller rather than cut off.

#include "patterns/TableSheet.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPageSize>
#include <QTemporaryDir>

#include "platform/PagePrinting.h"
#include "tests/support/PdfText.h"

namespace {

using patterns::SheetTable;
using patterns::TableSheet;

TEST(TableSheet, TextLinesUpWordsLeftAndNumbersRight) {
  const TableSheet sheet{
      "Titel",
      {"Erste Zeile"},
      {SheetTable{"Muster", {"Name", "Stufe", "Runden"}, {{"Herz", "Leicht", "3"}, {"Blume", "Schwer", "12"}}, 2},
       SheetTable{"Leer", {"A"}, {}, 1, "Nichts da.", "Fußnote"}},
      "unten",
  };
  EXPECT_EQ(patterns::tableSheetText(sheet).toStdString(),
            "Titel\n"
            "=====\n"
            "Erste Zeile\n"
            "\n"
            "Muster\n"
            "------\n"
            "Name    Stufe    Runden\n"
            "Herz    Leicht        3\n"
            "Blume   Schwer       12\n"
            "\n"
            "Leer\n"
            "----\n"
            "Nichts da.\n"
            "Fußnote\n");
}

// Two hundred rows do not fit an A4 page at their size: all of them are on
// the one page, the last one too, and nothing is drawn outside the area.
TEST(TableSheet, ALongSheetIsDrawnSmallerOnTheOnePage) {
  SheetTable long_{"Lang", {"Zeile", "Zahl"}};
  for (int row = 1; row <= 200; ++row) long_.rows.push_back({QStringLiteral("Zeile %1").arg(row), QString::number(row)});
  const TableSheet sheet{"Titel", {}, {long_}, "Fuß der Seite"};

  QTemporaryDir folder;
  const QString pdf = folder.filePath("lang.pdf");
  ASSERT_TRUE(platform::writePdf(pdf, QPageSize(QPageSize::A4), 1,
                                 [&sheet](QPainter& painter, QSize area, int dotsPerInch, int) {
                                   patterns::drawTableSheet(painter, area, dotsPerInch, sheet);
                                 }));
  const QString page = testing_support::pageText(pdf, 1);
  EXPECT_TRUE(page.contains("Zeile 200")) << page.toStdString();
  EXPECT_TRUE(page.contains(QString::fromUtf8("Fuß der Seite")));

  // On a picture of the area with a white margin around it, the margin stays white.
  const QSize area(595, 842);
  QImage picture(area + QSize(40, 40), QImage::Format_RGB32);
  picture.fill(Qt::white);
  {
    QPainter painter(&picture);
    painter.translate(20, 20);
    patterns::drawTableSheet(painter, area, 72, sheet);
  }
  int inkOutside = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (!QRect(QPoint(20, 20), area).contains(x, y) && picture.pixel(x, y) != qRgb(255, 255, 255)) ++inkOutside;
  EXPECT_EQ(inkOutside, 0);
  int inkInTheLastTenth = 0;
  for (int y = 20 + area.height() * 9 / 10; y < 20 + area.height() - 30; ++y)
    for (int x = 20; x < 20 + area.width(); ++x) inkInTheLastTenth += picture.pixel(x, y) != qRgb(255, 255, 255);
  EXPECT_GT(inkInTheLastTenth, 0) << "the rows reach down the page";
}

}  // namespace
