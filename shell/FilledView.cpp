// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/FilledView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScreen>
#include <QWindow>

#include "platform/RegularFile.h"
#include "shell/TForm1.h"

namespace shell {

namespace {

constexpr char kChoiceKey[] = "Vollbild";

}  // namespace

bool readFilledChoice(const QString& file) {
  // Read before any window shows: a pipe of this name would hold the start
  // for ever.
  QFile choice;
  if (!platform::openRegularFile(choice, file, QIODevice::ReadOnly)) return false;
  // A few lines at most; a file grown large is not this one.
  const QByteArray content = choice.read(4096);
  for (const QByteArray& line : content.split('\n')) {
    const QString text = QString::fromUtf8(line);
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals < 0 || text.left(equals).trimmed() != QLatin1String(kChoiceKey)) continue;
    const QString value = text.mid(equals + 1).trimmed().toLower();
    return value == QLatin1String("1") || value == QLatin1String("true") || value == QLatin1String("ja");
  }
  return false;
}

bool writeFilledChoice(const QString& file, bool filled) {
  if (!QDir().mkpath(QFileInfo(file).absolutePath())) return false;
  // Written aside and put in place whole: a full disk leaves the old choice.
  QSaveFile choice(file);
  if (!choice.open(QIODevice::WriteOnly)) return false;
  const QString content = QStringLiteral("[Ansicht]\n%1=%2\n").arg(QLatin1String(kChoiceKey)).arg(filled ? 1 : 0);
  choice.write(content.toUtf8());
  return choice.commit();
}

bool asksForFilledView(const QStringList& arguments) { return arguments.mid(1).contains(QStringLiteral("--vollbild")); }

bool startsFilled(const GameFolders& folders, const QStringList& arguments) {
  return asksForFilledView(arguments) || folders.school.startsFilled || readFilledChoice(folders.viewFile);
}

QString choiceFileOf(const GameFolders& folders) { return folders.school.startsFilled ? QString() : folders.viewFile; }

bool ownSizeFits(QSize ownSize, QMargins frame, QSize available) {
  const QSize needed = ownSize.grownBy(frame);
  return needed.width() <= available.width() && needed.height() <= available.height();
}

FilledView::FilledView(TForm1& form, platform::SolidColourWindow& backdrop, QString choiceFile)
    : form_(form), backdrop_(backdrop), choiceFile_(std::move(choiceFile)) {
  form_.window().onViewKey = [this] {
    if (!form_.isPausing()) toggle();
  };
  form_.window().onScreenChange = [this] { followScreen(); };
}

FilledView::~FilledView() {
  form_.window().onViewKey = nullptr;
  form_.window().onScreenChange = nullptr;
}

void FilledView::show(bool chosen) {
  chosen_ = chosen;
  place(chosen || !ownSizeFitsItsScreen());
}

void FilledView::place(bool filled) {
  platform::FormWindow& window = form_.window();
  const QScreen* screen = window.screen();
  if (!screen) return;
  const QRect area = screen->geometry();
  backdrop_.setGeometry(area);
  // Filled, the backdrop shows beside the picture and covers the desktop's
  // panels as a full-screen window does; the game stays above it.
  backdrop_.setWindowStates(filled ? Qt::WindowFullScreen : Qt::WindowNoState);
  window.placeOn(area, filled);
}

bool FilledView::ownSizeFitsItsScreen() const {
  const platform::FormWindow& window = form_.window();
  const QScreen* screen = window.screen();
  if (!screen) return true;
  // A frameless window has none; before the window is made nobody knows.
  const QMargins frame = window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
  return ownSizeFits(window.windowSize(), frame, screen->availableGeometry().size());
}

void FilledView::followScreen() {
  const bool filled = chosen_ || !ownSizeFitsItsScreen();
  if (filled || form_.window().isFilled()) place(filled);
}

void FilledView::toggle() {
  const bool filled = !form_.window().isFilled();
  chosen_ = filled;
  place(filled);
  // The view changes even where the choice cannot be kept (a write-protected
  // home): it then starts as before next time.
  if (!choiceFile_.isEmpty()) writeFilledChoice(choiceFile_, filled);
}

}  // namespace shell
