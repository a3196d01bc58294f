// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TestGame.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <stdexcept>

#include "core/PatternRecord.h"
#include "tests/support/TestFiles.h"

namespace testing_support {

// Builds a temporary game folder, fills it as the options ask, and constructs a form whose
// services point back into this object. The form exists from construction on, but start-up runs
// only with start(), so a test can queue answers and set variables in between. Ending or
// restarting the program replaces just the form; folder, printer, dialogs and sound stay.
TestGame::TestGame() : TestGame(Options{}) {}

TestGame::TestGame(Options options) : systemLayout_(options.systemLayout) {
  if (!folder_.isValid()) throw std::runtime_error("no temporary folder");
  const QDir data(dataDir());
  if (systemLayout_) {
    // QDir::mkdir below creates a single level, so the nested parents must exist first; in the
    // plain layout the data folder is the temporary directory itself.
    QDir().mkpath(appDir());
    QDir().mkpath(dataDir());
    QDir().mkpath(homeDir());
  }
  if (options.withPictures) {
    data.mkdir(QStringLiteral("Bilder"));
    const QDir built(builtGameDir() + QStringLiteral("/Bilder"));
    // QDir::Files leaves out subfolders, so "2x" and "3x" are not picked up here and need their
    // own loop.
    for (const QString& file : built.entryList(QDir::Files))
      QFile::copy(built.filePath(file), data.filePath(QStringLiteral("Bilder/") + file));
    if (options.withScaledPictures)
      for (const QString& scaled : {QStringLiteral("2x"), QStringLiteral("3x")}) {
        data.mkpath(QStringLiteral("Bilder/") + scaled);
        const QDir builtScaled(built.filePath(scaled));
        for (const QString& file : builtScaled.entryList(QDir::Files))
          QFile::copy(builtScaled.filePath(file), data.filePath(QStringLiteral("Bilder/%1/%2").arg(scaled, file)));
      }
  }
  if (options.withPatternFolder) data.mkdir(QStringLiteral("Reihen"));
  printer_ = std::make_unique<platform::QtPrinter>(printedPdf());
  if (options.readPicturesAhead) picturesAhead_ = std::make_unique<platform::PicturesReadAhead>(pictureDir());
  form_ = makeForm();
}

// The services refer to members of this object, so the form must go before them.
std::unique_ptr<shell::TForm1> TestGame::makeForm() {
  shell::Services services{dialogs,
                           sound,
                           *printer_,
                           appDir(),
                           [this] { ++terminateCalls; },
                           picturesAhead_ ? *picturesAhead_ : platform::picturesOnDisk()};
  if (systemLayout_) {
    services.environment = [this](const char* name) -> QString {
      // Looked up at each call, not when the form is built, so entries added after construction
      // still count. They come first and can override even HOME.
      const auto set = environment.find(name);
      if (set != environment.end()) return set->second;
      if (std::string(name) == "HOME") return homeDir();
      if (std::string(name) == "XDG_CONFIG_DIRS") return root() + QStringLiteral("etc/xdg");
      return {};
    };
  }
  return std::make_unique<shell::TForm1>(std::move(services));
}

TestGame::~TestGame() {
  form_.reset();
  // Leave the temporary folder before it is removed.
  QDir::setCurrent(QDir::tempPath());
}

QString TestGame::root() const { return folder_.path() + QLatin1Char('/'); }

QString TestGame::appDir() const { return systemLayout_ ? root() + QStringLiteral("usr/games/") : root(); }

QString TestGame::dataDir() const {
  return systemLayout_ ? root() + QStringLiteral("usr/share/games/kolvex/") : root();
}

bool TestGame::start() { return form_->FormCreate(); }

bool TestGame::startAndShow() {
  if (!start()) return false;
  form_->window().show();
  QCoreApplication::processEvents();
  return true;
}

void TestGame::endProgram() { form_.reset(); }

bool TestGame::startAgain() {
  // Assigning alone would build the new form while the old one still lived.
  form_.reset();
  form_ = makeForm();
  return start();
}

// Each row needs at least ten characters. Field takes the column first: a '#' at rows[2][5] sets
// the cell of Field{5, 2}.
QString TestGame::writePattern(const QString& name, const std::array<const char*, 10>& rows, core::TColor color) {
  core::PatternRecord record;
  record.setColor(color);
  core::Cells cells{};
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c)
      if (rows[std::size_t(r)][c] == '#') cells[std::size_t(core::gridIndex(core::Field{c, r}))] = 1;
  record.setCells(cells);
  const QString path = patternDir() + name;
  QFile file(path);
  // Opening creates no folders, so without "Reihen" this throws.
  if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write test pattern");
  file.write(reinterpret_cast<const char*>(record.bytes.data()), qint64(record.bytes.size()));
  return path;
}

}  // namespace testing_support
