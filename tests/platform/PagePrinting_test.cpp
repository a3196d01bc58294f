// SPDX-License-Identifier: GPL-3.0-or-later
// Documents of several pages on a printer as its print dialog left it: the
// pages of the chosen range, and every copy asked for, in a real PDF.

#include "platform/PagePrinting.h"

#include <gtest/gtest.h>

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <ostream>
#include <vector>

#include "platform/Printer.h"

namespace {

// Each page says which page of the document it is.
void drawPageNumber(QPainter& painter, QSize area, int, int page) {
  QFont font(QStringLiteral("Arial"));
  // Sized by the page area, so the text fills the same share at any printer resolution: an area
  // 1000 pixels high gets letters of 50.
  font.setPixelSize(area.height() / 20);
  painter.setFont(font);
  // `page` counts from 0, the printed text from 1. printedPages() searches for this very wording,
  // so the two must change together.
  painter.drawText(QRect(QPoint(0, 0), area), Qt::AlignCenter, QStringLiteral("Seite %1").arg(page + 1));
}

// The document's page numbers as the PDF holds them, in its page order.
std::vector<int> printedPages(const QString& pdf) {
  QProcess process;
  // Needs the pdftotext program on the search path; "-" makes it write the text to standard
  // output.
  process.start("pdftotext", {pdf, "-"});
  // A program that does not start or takes over a minute yields an empty list, which matches no
  // expected list, so the test fails instead of passing unnoticed.
  if (!process.waitForFinished(60000)) return {};
  std::vector<int> pages;
  const QRegularExpression seite(R"(Seite (\d+))");
  for (auto match = seite.globalMatch(QString::fromUtf8(process.readAllStandardOutput())); match.hasNext();)
    pages.push_back(match.next().captured(1).toInt());
  return pages;
}

struct DialogCase {
  const char* name;
  int copies;
  bool collate;
  int from, to;  // 0, 0: all pages
  std::vector<int> printed;
};

void PrintTo(const DialogCase& dialog, std::ostream* out) { *out << dialog.name; }

class PrintedDocument : public testing::TestWithParam<DialogCase> {};

TEST_P(PrintedDocument, HoldsThePagesOfTheRangeAsOftenAsCopiesWereAskedFor) {
  const QTemporaryDir folder;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(folder.path() + "/druck.pdf");
  printer.setCopyCount(GetParam().copies);
  printer.setCollateCopies(GetParam().collate);
  // With `from` at 0 the printer keeps its default range, which is the whole document.
  if (GetParam().from > 0) {
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(GetParam().from, GetParam().to);
  }

  platform::printPages(printer, 4, drawPageNumber);

  EXPECT_EQ(printedPages(folder.path() + "/druck.pdf"), GetParam().printed);
}

// The document has four pages, so the range 3 to 9 ends at 4. Three copies of pages 2 and 3 come
// as 2, 3, 2, 3, 2, 3 when collated and as 2, 2, 2, 3, 3, 3 otherwise.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, PrintedDocument,
    testing::Values(DialogCase{"allPagesOnce", 1, true, 0, 0, {1, 2, 3, 4}},
                    DialogCase{"aRange", 1, true, 2, 3, {2, 3}},
                    DialogCase{"aRangeBeyondTheEnd", 1, true, 3, 9, {3, 4}},
                    DialogCase{"threeCollatedCopies", 3, true, 2, 3, {2, 3, 2, 3, 2, 3}},
                    DialogCase{"threeCopiesPageByPage", 3, false, 2, 3, {2, 2, 2, 3, 3, 3}}),
    [](const testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

TEST(PrintedDocument, OnAPrinterThatCannotStartTheTeacherIsToldThereIsNoPrinter) {
  const QTemporaryDir folder;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  // The folders in this path do not exist, so the PDF cannot be opened for writing and the printer
  // cannot start.
  printer.setOutputFileName(folder.path() + "/kein/Ordner/druck.pdf");

  try {
    platform::printPages(printer, 2, drawPageNumber);
    // Reached when printPages returns normally; without this line a missing exception would go
    // unnoticed.
    ADD_FAILURE() << "printed on a printer that cannot start";
  } catch (const platform::PrinterError& refused) {
    EXPECT_STREQ(refused.what(), platform::kNoPrinterMessage);
  }
}

}  // namespace
