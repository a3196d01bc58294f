// SPDX-License-Identifier: GPL-3.0-or-later
// What a child's clicks cost on a started game with a silent sound device:
// each timed step runs the handler and lets Qt paint the window, so the time
// is from the release to the window's backing store holding the new picture.

#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "bench/PaintCounter.h"

namespace {

using bench::BenchGame;

void reportPaints(benchmark::State& state, const bench::PaintCounter& counter) {
  const auto perStep = benchmark::Counter::kAvgIterations;
  state.counters["paints"] = benchmark::Counter(counter.paints(), perStep);
  state.counters["region_px"] = benchmark::Counter(double(counter.regionPixels()), perStep);
  state.counters["bounding_px"] = benchmark::Counter(double(counter.boundingPixels()), perStep);
}

// A correct release: the square painted, the score, the next number announced.
// The last field ends the round, so the round starts over untimed before it.
void CorrectClick(benchmark::State& state) {
  BenchGame game;
  game.openFullPattern(state.range(0) == 1);
  bench::PaintCounter counter(game.form().window());
  for (auto _ : state) {
    if (game.form().game().Correct >= 99) {
      state.PauseTiming();
      game.restartRound();
      state.ResumeTiming();
    }
    game.releaseOnTarget();
    BenchGame::flushPaints();
  }
  reportPaints(state, counter);
  state.SetLabel(state.range(0) == 1 ? "Schwer (random order)" : "Leicht (ascending order)");
}
BENCHMARK(CorrectClick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The fourth wrong release in a row: the message box and the hints (numbers
// 1 to 100 when the child is at the last field). The three before are untimed.
void FourthWrongClick(benchmark::State& state) {
  BenchGame game;
  game.openFullPattern();
  for (int n = 1; n < 100; ++n) game.releaseOnTarget();
  BenchGame::flushPaints();
  bench::PaintCounter counter(game.form().window());
  int untimedPaints = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const int before = counter.paints();
    for (int streak = 0; streak < 3; ++streak) game.releaseOnWrongField();
    BenchGame::flushPaints();
    untimedPaints += counter.paints() - before;
    state.ResumeTiming();
    game.releaseOnWrongField();
    BenchGame::flushPaints();
  }
  if (game.form().game().HintsShown != 1 || game.form().game().MessageShown != 1) state.SkipWithError("no hints shown");
  state.counters["paints"] = benchmark::Counter(counter.paints() - untimedPaints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(FourthWrongClick)->Unit(benchmark::kMicrosecond);

// A whole round of the hundred-field pattern: 100 correct releases with their
// paints, the last one ending the round (congratulation and the toolbar of
// the ended round, which waits 10 ms on purpose for pending window events).
void WholeRound(benchmark::State& state) {
  BenchGame game;
  game.openFullPattern();
  for (auto _ : state) {
    for (int n = 0; n < 100; ++n) {
      game.releaseOnTarget();
      BenchGame::flushPaints();
    }
    state.PauseTiming();
    if (game.form().game().GameState != core::gsEnded) state.SkipWithError("the round did not end");
    if (state.error_occurred()) break;
    game.restartRound();
    state.ResumeTiming();
  }
}
BENCHMARK(WholeRound)->Unit(benchmark::kMillisecond);

// The play toolbar while a round runs (the ended round's toolbar waits 10 ms by design).
void DrawPlayToolbar(benchmark::State& state) {
  BenchGame game;
  game.openFullPattern();
  for (auto _ : state) {
    game.form().screen().DrawPlayToolbar();
    BenchGame::flushPaints();
  }
}
BENCHMARK(DrawPlayToolbar)->Unit(benchmark::kMicrosecond);

// One icon onto the buffer and the window.
void DrawIcon(benchmark::State& state) {
  BenchGame game;
  game.openFullPattern();
  const auto kind = screen::IconKind(state.range(0));
  for (auto _ : state) {
    game.form().screen().DrawIcon(false, true, true, kind);
    BenchGame::flushPaints();
  }
  state.SetLabel(kind == screen::ikMessageBox ? "message box 280x170" : "Öffnen icon 46x50");
}
BENCHMARK(DrawIcon)->Arg(screen::ikOpen)->Arg(screen::ikMessageBox)->Unit(benchmark::kMicrosecond);

// The window's repaint handler as on an expose, half-way through a round.
void FormPaint(benchmark::State& state) {
  BenchGame game;
  game.openFullPattern();
  for (int n = 1; n <= 50; ++n) game.releaseOnTarget();
  BenchGame::flushPaints();
  bench::PaintCounter counter(game.form().window());
  for (auto _ : state) {
    game.form().FormPaint();
    BenchGame::flushPaints();
  }
  reportPaints(state, counter);
}
BENCHMARK(FormPaint)->Unit(benchmark::kMicrosecond);

// The wait inside commands (Pause): it must sleep in the event loop, so its
// processor time (the CPU column) stays near zero while its real time is 50 ms.
void PauseWaits(benchmark::State& state) {
  BenchGame game;
  for (auto _ : state) game.form().Pause(50);
}
BENCHMARK(PauseWaits)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
