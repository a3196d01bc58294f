// SPDX-License-Identifier: GPL-3.0-or-later
// "Arbeitsblatt" in the designer: the pattern open or drawn as a worksheet,
// with its answer key if the teacher wants it, through the print dialog.

#include "patterns/Worksheet.h"
#include "screen/PlayerTexts.h"
#include "shell/TForm1.h"
#include "shell/WorksheetTexts.h"

namespace shell {

namespace {

// "Leicht" first: the answers' order in the question.
constexpr int kLeichtAnswer = 0;
constexpr int kSchwerAnswer = 1;

platform::ChoiceQuestion worksheetQuestion(const core::GameVariables& game) {
  namespace texts = screen::texts;
  return platform::ChoiceQuestion{
      QString::fromUtf8(texts::kWorksheetQuestionTitle),
      QString::fromUtf8(texts::kWorksheetQuestion),
      {QString::fromUtf8(texts::kWorksheetLeicht), QString::fromUtf8(texts::kWorksheetSchwer)},
      // The order the game is set to is the likelier one.
      game.OrderedMode ? kLeichtAnswer : kSchwerAnswer,
      QString::fromUtf8(texts::kWorksheetWithAnswerKey),
      true};
}

// The name the drawing was opened or saved under, while it is still what that
// file holds; a drawing begun anew or changed since has none yet ("Neu" keeps
// the stored name, and a changed drawing may be another picture).
QString nameOfDrawing(const core::GameVariables& game) {
  if (game.Pattern != game.PatternRecord.cells()) return {};
  return patterns::worksheetName(game.PatternName);
}

}  // namespace

void TForm1::sh_EWorksheetMouseUp() {
  const std::optional<platform::ChoiceAnswer> choice = dialogs().askChoice(worksheetQuestion(game_));
  if (!choice) return;
  const patterns::WorksheetChoice sheets{
      choice->answer == kSchwerAnswer ? patterns::NumberOrder::Changing : patterns::NumberOrder::Ascending,
      choice->optionTicked};
  const patterns::Worksheets worksheets({{nameOfDrawing(game_), game_.Pattern, game_.PaintColor}}, sheets,
                                        worksheetTexts());
  try {
    dialogs().print(worksheets.pageCount(), [&worksheets](QPainter& painter, QSize area, int dotsPerInch, int page) {
      worksheets.drawPage(painter, area, dotsPerInch, page);
    });
  } catch (const platform::PrinterError& failure) {
    // The drawing stays as it was; the teacher can set up a printer and try again.
    dialogs().messageDlg(QString::fromUtf8(failure.what()), platform::MsgDlgType::Warning, {platform::MsgDlgBtn::OK},
                         0);
  }
}

}  // namespace shell
