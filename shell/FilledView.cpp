#include "shell/FilledView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScreen>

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

FilledView::FilledView(TForm1& form, platform::SolidColourWindow& backdrop, QString choiceFile)
    : form_(form), backdrop_(backdrop), choiceFile_(std::move(choiceFile)) {
  form_.window().setSurround(backdrop_.colour());
  form_.window().onViewKey = [this] {
    if (!form_.isPausing()) toggle();
  };
}

FilledView::~FilledView() { form_.window().onViewKey = nullptr; }

void FilledView::show(bool filled) {
  platform::FormWindow& window = form_.window();
  const QScreen* screen = window.screen();
  if (!screen) return;
  const QRect area = screen->geometry();
  backdrop_.setGeometry(area);
  window.placeOn(area, filled);
}

void FilledView::toggle() {
  const bool filled = !form_.window().isFilled();
  show(filled);
  // The view changes even where the choice cannot be kept (a write-protected
  // home): it then starts as before next time.
  writeFilledChoice(choiceFile_, filled);
}

}  // namespace shell
