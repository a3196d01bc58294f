// SPDX-License-Identifier: GPL-3.0-or-later
// "Protokoll" in the designer: the teacher reads the summary of the rounds
// played on this machine for a period, prints it, or empties the log.

#include <QDateTime>

#include "core/RoundSummary.h"
#include "patterns/TableSheet.h"
#include "platform/Printer.h"
#include "screen/PlayerTexts.h"
#include "shell/PatternFileTexts.h"
#include "shell/RoundLogFile.h"
#include "shell/RoundLogSheet.h"
#include "shell/TForm1.h"

namespace shell {

namespace texts = screen::texts;

namespace {

// The values are the positions of the buttons in the PageView's list below: a button moved there
// must move here too.
enum LogAction { kPrintAction, kEmptyAction };

// The position chosen in the view is an index into both lists, so they must be of the same length
// and in the same order.
static_assert(std::size(texts::kLogPeriods) == core::kSummaryPeriods.size());

// Gives a position in the list, not a number of days. The proposed period must be one of the
// listed ones, or the result lies one past the end.
int proposedPeriod() {
  const auto* proposed = std::find(core::kSummaryPeriods.begin(), core::kSummaryPeriods.end(), core::kProposedPeriod);
  return int(proposed - core::kSummaryPeriods.begin());
}

QStringList periodNames() {
  QStringList names;
  for (const char* name : texts::kLogPeriods) names.push_back(QString::fromUtf8(name));
  return names;
}

}  // namespace

void TForm1::sh_ELogMouseUp() {
  if (folders_.roundLog.isEmpty()) {
    dialogs().showMessage(QString::fromUtf8(texts::kLogSwitchedOff));
    return;
  }
  // Kept outside the loop, so the view opens again with the period last chosen after printing or
  // emptying.
  int period = proposedPeriod();
  for (;;) {
    // Read anew each time the view opens: emptied, the log shows empty.
    const std::vector<core::RoundRecord> rounds = roundsInLogFile(folders_.roundLog);
    // Taken once for each opening: every period the teacher looks at, and the printed sheet, end
    // on the same day and carry the same time.
    const QDateTime now = QDateTime::currentDateTime();
    // Summarizes the rounds already in memory, so another period needs no second reading of the
    // file.
    const auto sheetFor = [&rounds, &now](int choice) {
      return roundLogSheet(core::summarizeRounds(rounds, now.date(), core::kSummaryPeriods[std::size_t(choice)]), now);
    };
    const platform::PageView view{
        QString::fromUtf8(texts::kLogCaption),
        QString::fromUtf8(texts::kLogPeriodLabel),
        periodNames(),
        period,
        {QString::fromUtf8(texts::kLogPrint), QString::fromUtf8(texts::kLogEmpty)},
        [&sheetFor](QPainter& painter, QSize area, int dotsPerInch, int choice) {
          patterns::drawTableSheet(painter, area, dotsPerInch, sheetFor(choice));
        },
    };
    const std::optional<platform::PageViewAnswer> answer = dialogs().viewPage(view);
    // Closing the view without an action is the way out of the loop.
    if (!answer) return;
    // Taken over before the actions, so that the print shows the period the teacher was looking
    // at.
    period = answer->choice;
    if (answer->action == kPrintAction) printRoundLogSheet(sheetFor(period));
    if (answer->action == kEmptyAction) askAndEmptyRoundLog();
  }
}

void TForm1::printRoundLogSheet(const patterns::TableSheet& sheet) {
  // A printer's failure ends here in a warning, and the loop of the caller goes on to show the
  // view again.
  try {
    dialogs().print(1, [&sheet](QPainter& painter, QSize area, int dotsPerInch, int) {
      patterns::drawTableSheet(painter, area, dotsPerInch, sheet);
    });
  } catch (const platform::PrinterError& failure) {
    dialogs().messageDlg(QString::fromUtf8(failure.what()), platform::MsgDlgType::Warning, {platform::MsgDlgBtn::OK},
                         0);
  }
}

// Closing the question answers "Nein": a log is emptied only when asked twice.
void TForm1::askAndEmptyRoundLog() {
  const platform::ModalResult answer =
      dialogs().messageDlg(QString::fromUtf8(texts::kLogEmptyQuestion), platform::MsgDlgType::Confirmation,
                           {platform::MsgDlgBtn::Yes, platform::MsgDlgBtn::No}, 0);
  if (answer != platform::ModalResult::Yes) return;
  // A log that was already gone counts as emptied and brings no warning.
  if (!emptyRoundLog(folders_.roundLog))
    dialogs().messageDlg(aboutFile(QString::fromUtf8(texts::kLogNotEmptied), folders_.roundLog),
                         platform::MsgDlgType::Warning, {platform::MsgDlgBtn::OK}, 0);
}

}  // namespace shell
