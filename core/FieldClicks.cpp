// A release on the hundred-field: the child's only way to act on the board.
// What it means depends on the state of the window; in play it is judged
// against the announced number.

#include "core/ReleaseJudgement.h"
#include "core/RoundSteps.h"
#include "core/TForm1.h"

namespace core {

namespace {

const QString kRightCaption = QStringLiteral("Richtige:              ");
const QString kWrongCaption = QStringLiteral("Fehler:                 ");
const QString kTimeCaption = QStringLiteral("Zeit:                   ");

QString decimal(int value) { return QString::number(value); }

// A finished or stopped round starts over with the same pattern, wherever the
// button was released.
void restartEndedRound(TForm1& form) {
  // The box is wiped by the fresh screen below, not restored from under it.
  form.MessageShown = 0;
  form.PlayMusic(QStringLiteral("start.mid"));
  form.RoundDone = 0;
  startRoundWithCurrentPattern(form);
  drawNameLine(form);
  form.DrawPlayToolbar();
}

// The clock runs from the first release of a round, correct or wrong.
void startClockOnFirstRelease(TForm1& form) {
  if (!form.Timer1.enabled()) form.Timer1.setEnabled(true);
}

// Whatever the previous release put up goes before this one is judged.
void takeAwayMessageBox(TForm1& form) {
  if (!form.MessageShown) return;
  form.MessageShown = 0;
  form.ScreenBmp.canvas().copyRect(20, 135, 280, 170, form.UnderMessageBmp.canvas(), 0, 0);
  form.Canvas().copyRect(20, 135, 280, 170, form.UnderMessageBmp.canvas(), 0, 0);
  form.DrawScorePanel();
}

// Redrawing the board from the painted grid wipes the hint numbers and the red
// number of the wrong click.
void wipeHints(TForm1& form) {
  if (!form.HintsShown) return;
  form.DrawPainted();
  form.HintsShown = 0;
}

// In random order the score is part of the game: the counters show from the
// first correct click even when the score is otherwise kept hidden.
void showScore(TForm1& form) {
  form.DrawBigText(95, 325, kRightCaption);
  form.DrawBigText(95, 360, kWrongCaption);
  form.DrawBigText(95, 395, kTimeCaption);
  form.DrawNameAboveBoard();
  form.lb_Richtige->setVisible(true);
  form.lb_Richtige->setText(decimal(form.Correct));
  form.lb_Fehler->setVisible(true);
  form.lb_Fehler->setText(decimal(form.Errors));
  form.lb_zeit->setVisible(true);
}

void drawPaintedField(TForm1& form, Field field) {
  platform::Canvas& window = form.Canvas();
  window.setBrushColor(form.PaintColor);
  const int left = squareLeft(field.column);
  const int top = squareTop(field.row);
  window.rectangle(left, top, left + kSquareSize, top + kSquareSize);
  // The square is drawn on the window only; the buffer takes exactly those
  // pixels from it, so that a repaint from the buffer shows the same square.
  form.ScreenBmp.canvas().copyRect(left, top, kSquareSize, kSquareSize, window, left, top);
}

void showCorrectClick(TForm1& form, Field field) {
  drawPaintedField(form, field);
  form.lb_Richtige->setText(decimal(form.Correct));
  if (!form.OrderedMode) showScore(form);
  // Target is still the number just painted.
  form.DrawNumber(form.Target, core::clGray);
  form.NextTarget();
}

// Wrong clicks only count at first; when they pile up the child is told which
// number was clicked and which is wanted, and then shown where the numbers are.
void answerWrongClick(TForm1& form, const ReleaseJudgement& judged) {
  form.PlayEffect(efWrong);
  form.lb_Fehler->setText(decimal(form.Errors));
  if (judged.showMessage)
    form.ShowMessageBox(QStringLiteral("Falsch! Das war ") + decimal(judged.clicked) + QStringLiteral("!"),
                        QStringLiteral("Klicke auf ") + decimal(form.Target) + QStringLiteral("!"));
  if (judged.showHints) {
    form.DrawNumber(std::uint8_t(judged.clicked), core::clRed);
    form.RevealHints();
  } else {
    // With hints on the board, this redraw would wipe them at once.
    form.DrawPainted();
  }
}

void judgeClick(TForm1& form, Field field) {
  startClockOnFirstRelease(form);
  takeAwayMessageBox(form);
  wipeHints(form);
  const ReleaseJudgement judged = judgeRelease(form, field);
  if (judged.correct)
    showCorrectClick(form, field);
  else
    answerWrongClick(form, judged);
}

}  // namespace

// X, Y: the release point relative to the board hot spot's top-left corner, in
// pixels; outside the hot spot when the button was pressed on it and released
// elsewhere. Any mouse button counts the same.
void TForm1::Shape1MouseUp(int X, int Y) {
  if (GameState == gsChoose && PatternIsEmpty()) {
    sh_OpenMouseUp();
    return;
  }
  if (GameState == gsEnded) {
    restartEndedRound(*this);
    return;
  }
  const std::optional<Field> field = fieldAtOffset(X, Y);
  if (!field) return;
  if (GameState != gsPlay) {
    DesignToggle(*field);
    return;
  }
  judgeClick(*this, *field);
}

}  // namespace core
