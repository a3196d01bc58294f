#include "fuzz/FuzzGame.h"

#include <QApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace fuzzing {

namespace {

struct World {
  World() {
    // Widgets need an application; no display is needed or wanted.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QApplication>(argc, argv);
    game = std::make_unique<testing_support::TestGame>();
    if (!game->start()) fail("the game did not start: are the pictures built?");
  }

  int argc = 1;
  char name[16] = "kolvex_fuzz";
  char* argv[2] = {name, nullptr};
  std::unique_ptr<QApplication> app;
  std::unique_ptr<testing_support::TestGame> game;
};

}  // namespace

testing_support::TestGame& fuzzGame() {
  // Immortal on purpose: libFuzzer ends the process with exit(), and a
  // QApplication destroyed among the static destructors leaves Qt's font
  // caches behind, which LeakSanitizer would report as a finding.
  static World& world = *new World;
  return *world.game;
}

void writeInput(const QString& path, const std::uint8_t* data, std::size_t size) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) fail("cannot write the input file");
  if (file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
    fail("cannot write the whole input file");
}

void fail(const char* what) {
  std::fprintf(stderr, "\n*** broken property: %s\n", what);
  std::abort();
}

}  // namespace fuzzing
