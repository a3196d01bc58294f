// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QPrinter>
#include <QTemporaryDir>

#include "platform/PagePrinting.h"
#include "tests/support/PdfText.h"

namespace testing_support {

namespace {

// Answers are used up in the order the test queued them. With none left the caller's `whenEmpty`
// is given, which stands for a dialog closed without an answer, so a test never waits for a user.
template <typename T>
T takeFront(std::deque<T>& queue, T whenEmpty) {
  if (queue.empty()) return whenEmpty;
  T front = queue.front();
  queue.pop_front();
  return front;
}

}  // namespace

// The dialog is recorded before its answer is taken, so a test can look at what was offered even
// when the dialog counts as cancelled.
std::optional<QString> ScriptedDialogs::openFile(const platform::FileDialogSetup& setup) {
  shown.push_back({.kind = ShownDialog::Kind::Open,
                   .text = setup.fileName,
                   .initialDir = setup.initialDir,
                   .places = setup.places,
                   .notOffered = setup.notOffered,
                   .filter = setup.filter});
  return takeFront(openAnswers, std::optional<QString>());
}

std::optional<QString> ScriptedDialogs::saveFile(const platform::FileDialogSetup& setup) {
  shown.push_back({.kind = ShownDialog::Kind::Save,
                   .text = setup.fileName,
                   .initialDir = setup.initialDir,
                   .places = setup.places,
                   .notOffered = setup.notOffered,
                   .filter = setup.filter});
  std::optional<QString> answer = takeFront(saveAnswers, std::optional<QString>());
  // Like the real dialog: a name typed without extension gets the default one.
  if (answer && !setup.defaultExt.isEmpty()) {
    // Only the part after the last slash is searched for a dot, so a dot in a folder's name does
    // not count as an extension. With the default "zrn", "/a.b/Neu" becomes "/a.b/Neu.zrn", and
    // "/a.b/Neu.txt" stays as it is.
    const QString name = answer->mid(answer->lastIndexOf(QLatin1Char('/')) + 1);
    if (!name.contains(QLatin1Char('.'))) *answer += QLatin1Char('.') + setup.defaultExt;
  }
  return answer;
}

std::optional<core::TColor> ScriptedDialogs::chooseColor(core::TColor initial) {
  // These values go by position, so they must follow the order of the fields in ShownDialog; the
  // same holds for the two message functions below.
  shown.push_back({ShownDialog::Kind::Color, {}, {}, {}, 0, {}, initial});
  return takeFront(colorAnswers, std::optional<core::TColor>());
}

platform::ModalResult ScriptedDialogs::messageDlg(const QString& text, platform::MsgDlgType type,
                                                  const platform::MsgDlgButtons& buttons, int helpContext,
                                                  const QString& helpText, platform::EscapeKey escape) {
  shown.push_back({ShownDialog::Kind::Message, text, type, buttons, helpContext, {}, 0, escape, helpText});
  return takeFront(messageAnswers, platform::ModalResult::Cancel);
}

void ScriptedDialogs::showMessage(const QString& text) {
  shown.push_back({ShownDialog::Kind::PlainMessage, text, {}, {}, 0, {}, 0});
}

std::optional<platform::ChoiceAnswer> ScriptedDialogs::askChoice(const platform::ChoiceQuestion& question) {
  ShownDialog dialog{};
  dialog.kind = ShownDialog::Kind::Choice;
  dialog.text = question.text;
  dialog.question = question;
  shown.push_back(dialog);
  return takeFront(choiceAnswers, std::optional<platform::ChoiceAnswer>());
}

// Prints for real, but into the PDF named by the queued answer, so that tests can read the pages
// back. With no answer, or std::nullopt, the dialog counts as closed: it is still recorded, no
// file is made and the result is false.
bool ScriptedDialogs::print(int pageCount, const platform::DrawPage& draw) {
  ShownDialog dialog{};
  dialog.kind = ShownDialog::Kind::Print;
  dialog.pageCount = pageCount;
  shown.push_back(dialog);
  const std::optional<PrintAnswer> answer = takeFront(printAnswers, std::optional<PrintAnswer>());
  if (!answer) return false;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(answer->pdfPath);
  printer.setCopyCount(answer->copies);
  printer.setCollateCopies(answer->collate);
  // A `fromPage` of 0 leaves the range unset.
  if (answer->fromPage > 0) {
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(answer->fromPage, answer->toPage);
  }
  platform::printPages(printer, pageCount, draw);
  return true;
}

// Draws the page with the choice it opens with into a temporary PDF and reads its words back, so a
// test can check the text a viewer would see. If the PDF cannot be written, `pageText` keeps its
// empty default.
std::optional<platform::PageViewAnswer> ScriptedDialogs::viewPage(const platform::PageView& view) {
  ShownDialog dialog{};
  dialog.kind = ShownDialog::Kind::PageView;
  dialog.text = view.title;
  dialog.choices = view.choices;
  dialog.chosen = view.chosen;
  dialog.actions = view.actions;
  // Has to live until the text is read: the folder and the PDF in it are deleted when it goes out
  // of scope.
  const QTemporaryDir folder;
  const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
  if (platform::writePdf(pdf, platform::paperOf(QLocale()), 1,
                         [&view](QPainter& painter, QSize area, int dotsPerInch, int) {
                           view.draw(painter, area, dotsPerInch, view.chosen);
                         }))
    dialog.pageText = pageText(pdf, 1);
  shown.push_back(dialog);
  return takeFront(pageViewAnswers, std::optional<platform::PageViewAnswer>());
}

// Takes both kinds of message, in the order shown, so a test need not know which function brought
// one up.
std::vector<QString> ScriptedDialogs::messages() const {
  std::vector<QString> out;
  for (const ShownDialog& dialog : shown)
    if (dialog.kind == ShownDialog::Kind::Message || dialog.kind == ShownDialog::Kind::PlainMessage)
      out.push_back(dialog.text);
  return out;
}

// Searches from the newest entry backwards. A miss marks the test as failed but lets it run on, so
// a reference is still owed: the static empty entry outlives the call.
const ShownDialog& ScriptedDialogs::lastOfKind(ShownDialog::Kind kind) const {
  for (auto it = shown.rbegin(); it != shown.rend(); ++it)
    if (it->kind == kind) return *it;
  static const ShownDialog none{};
  ADD_FAILURE() << "no such dialog was shown";
  return none;
}

}  // namespace testing_support
