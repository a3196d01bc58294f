// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks need a QApplication before the first window. They draw on Qt's
// offscreen platform unless QT_QPA_PLATFORM names another (xcb on an X server),
// and sound through SDL's dummy driver unless SDL_AUDIODRIVER names another.

#include <benchmark/benchmark.h>

#include <QApplication>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
