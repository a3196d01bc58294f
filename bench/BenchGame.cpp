// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/BenchGame.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <stdexcept>

#include "core/Color.h"
#include "core/Field.h"
#include "core/PatternRecord.h"

namespace bench {

namespace {

// Sets every cell, so each number from 1 to 100 is a field of the pattern. The "Reihen" folder
// must already exist, since QFile creates no directories.
QString writeFullPattern(const QString& folder) {
  core::PatternRecord record;
  record.setColor(core::clRed);
  core::Cells cells{};
  cells.fill(1);
  record.setCells(cells);
  const QString path = folder + QStringLiteral("/Reihen/Voll.zrn");
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write the bench pattern");
  file.write(reinterpret_cast<const char*>(record.bytes.data()), qint64(record.bytes.size()));
  return path;
}

}  // namespace

BenchGame::BenchGame(platform::Sound* sound) {
  if (!folder_.isValid()) throw std::runtime_error("no temporary folder");
  const QDir root(folder_.path());
  root.mkdir(QStringLiteral("Bilder"));
  root.mkdir(QStringLiteral("Reihen"));
  const QDir built(QStringLiteral(KOLVEX_GAME_DIR "/Bilder"));
  // Runs before the form starts up; an empty or absent source folder copies nothing and raises no
  // error here.
  for (const QString& file : built.entryList(QDir::Files))
    QFile::copy(built.filePath(file), root.filePath(QStringLiteral("Bilder/") + file));
  // From now on each open dialog answers with this file.
  dialogs_.openAnswer = writeFullPattern(folder_.path());
  const QString appDir = folder_.path() + QLatin1Char('/');
  printer_ = std::make_unique<platform::QtPrinter>(appDir + QStringLiteral("printout.pdf"));
  form_ =
      std::make_unique<shell::TForm1>(shell::Services{dialogs_, sound ? *sound : silent_, *printer_, appDir, [] {}});
  if (!form_->FormCreate()) throw std::runtime_error("start-up failed: are the pictures built?");
  form_->window().show();
  flushPaints();
}

// The form goes first, while the printer, dialogs and sound it was given still exist. The working
// directory then moves out, so that it does not lie inside the temporary folder when folder_
// removes it.
BenchGame::~BenchGame() {
  form_.reset();
  QDir::setCurrent(QDir::tempPath());
}

void BenchGame::openFullPattern(bool random) {
  // Chosen before opening, so the order is set by the time the round starts.
  if (random) form_->sh_SchwerMouseUp();
  form_->sh_OpenMouseUp();
  flushPaints();
}

// Aims 20 pixels into the cell from its top left corner. Only a release is sent, without a press,
// and sendEvent returns after the board has handled it.
void BenchGame::releaseOn(int number) {
  const core::Field field = core::fieldOfNumber(number);
  const QPointF at(field.column * core::kCellSize + 20, field.row * core::kCellSize + 20);
  QWidget* board = form_->screen().controls().spot(screen::Shape1);
  QMouseEvent release(QEvent::MouseButtonRelease, at, board->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(board, &release);
}

void BenchGame::releaseOnTarget() { releaseOn(form_->game().Target); }

// Field 1 serves unless it is the target, then field 2; both exist in the full pattern.
void BenchGame::releaseOnWrongField() { releaseOn(form_->game().Target == 1 ? 2 : 1); }

void BenchGame::flushPaints() { QCoreApplication::processEvents(); }

void BenchGame::restartRound() {
  // The same handler serves both commands, so a running round needs two calls and an ended one a
  // single call.
  if (form_->game().GameState == core::gsPlay) form_->sh_DeleteMouseUp();
  form_->sh_DeleteMouseUp();
  flushPaints();
}

}  // namespace bench
