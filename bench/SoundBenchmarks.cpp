// SPDX-License-Identifier: GPL-3.0-or-later
// What the game's sound calls cost the thread that makes them (the user
// interface thread in the program), on SDL's audio driver named in
// SDL_AUDIODRIVER (dummy unless set). These are the calls behind PlayMusic and
// PlayEffect: a tune restarted while it still plays (the start tune on "Noch
// einmal" or "Abbrechen"), the first tune of a run, stopping a playing tune,
// and effects, also after a silence that let the audio device rest. How long
// until the restarted tune really sounds is timed too:
// the work moved off the calling thread must not make the child wait longer.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/SdlSound.h"

namespace {

using platform::SdlSound;

// Steps that wait untimed for a tune (or open a device) run a fixed number of
// times: the timed part alone would need thousands of them to fill the
// benchmark's minimum time. An untimed step that fails ends the loop before
// timing resumes, which Google Benchmark does not allow after an error.
constexpr int kSlowIterations = 20;

QString gameFile(const char* name) { return QStringLiteral(KOLVEX_GAME_DIR "/Bilder/") + QLatin1String(name); }

// Waits (untimed) until the open tune sounds; false after two seconds.
bool waitUntilSounding(const SdlSound& sound) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (!sound.tunePlaying()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

std::unique_ptr<SdlSound> soundWithDevice(benchmark::State& state,
                                          std::chrono::milliseconds restAfter = SdlSound::kRestAfter) {
  auto sound = std::make_unique<SdlSound>(platform::soundModuleIn(QStringLiteral(KOLVEX_GAME_DIR)),
                                          SdlSound::Opening::Now, restAfter);
  if (!sound->hasDevice()) state.SkipWithError("no audio device (SDL_AUDIODRIVER)");
  return sound;
}

// The device rests (is closed) when SDL's audio thread has ended.
bool audioDeviceOpen() {
  for (const QString& thread : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile name(QStringLiteral("/proc/self/task/%1/comm").arg(thread));
    if (name.open(QIODevice::ReadOnly) && name.readAll().startsWith("SDLAudio")) return true;
  }
  return false;
}

// Waits (untimed) until the device rests; false after two seconds. SDL names
// its audio thread only once the thread runs, so the device counts as resting
// once its thread was seen and has ended.
bool waitUntilResting() {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  for (const bool open : {true, false}) {
    while (audioDeviceOpen() != open) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  return true;
}

// A short rest, so that the benchmarks of sounds after a rest need not wait long.
constexpr std::chrono::milliseconds kShortRest{100};

// PlayMusic("start.mid") while the start tune still plays: open() and play(),
// and with the sounding time: from the restart until the tune sounds again.
void RestartTune(benchmark::State& state) {
  const bool untilSounding = state.range(0) == 1;
  auto sound = soundWithDevice(state);
  sound->setFileName(gameFile("start.mid"));
  sound->open();
  sound->play();
  for (auto _ : state) {
    state.PauseTiming();
    if (!waitUntilSounding(*sound)) state.SkipWithError("the tune did not start");
    if (state.error_occurred()) break;
    state.ResumeTiming();
    sound->open();
    sound->play();
    if (untilSounding && !waitUntilSounding(*sound)) state.SkipWithError("the restarted tune did not start");
  }
  state.SetLabel(untilSounding ? "until the tune sounds again" : "the calls");
}
BENCHMARK(RestartTune)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kSlowIterations);

// PlayMusic of the other tune while one plays (the end of a round, then
// "Noch einmal"): open() and play() of start.mid and geschafft.mid in turn.
// With the sounding time: the new tune is loaded in the background first.
void SwitchTune(benchmark::State& state) {
  const bool untilSounding = state.range(0) == 1;
  auto sound = soundWithDevice(state);
  sound->setFileName(gameFile("start.mid"));
  sound->open();
  sound->play();
  bool start = false;
  for (auto _ : state) {
    state.PauseTiming();
    if (!waitUntilSounding(*sound)) state.SkipWithError("the tune did not start");
    sound->setFileName(gameFile(start ? "start.mid" : "geschafft.mid"));
    start = !start;
    if (state.error_occurred()) break;
    state.ResumeTiming();
    sound->open();
    sound->play();
    if (untilSounding && !waitUntilSounding(*sound)) state.SkipWithError("the other tune did not start");
  }
  state.SetLabel(untilSounding ? "until the other tune sounds" : "the calls");
}
BENCHMARK(SwitchTune)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kSlowIterations);

// The first tune of a run (start-up's PlayMusic): open() and play() on a fresh device.
void FirstTune(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto sound = soundWithDevice(state);
    if (state.error_occurred()) break;
    sound->setFileName(gameFile("start.mid"));
    state.ResumeTiming();
    sound->open();
    sound->play();
    state.PauseTiming();
    sound.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(FirstTune)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kSlowIterations);

// stop() on a playing tune (the sound switch turned off).
void StopPlayingTune(benchmark::State& state) {
  auto sound = soundWithDevice(state);
  sound->setFileName(gameFile("start.mid"));
  sound->open();
  for (auto _ : state) {
    state.PauseTiming();
    sound->play();
    if (!waitUntilSounding(*sound)) state.SkipWithError("the tune did not start");
    if (state.error_occurred()) break;
    state.ResumeTiming();
    sound->stop();
  }
}
BENCHMARK(StopPlayingTune)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kSlowIterations);

// The first effect of a run, and every later one.
void FirstEffect(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto sound = soundWithDevice(state);
    if (state.error_occurred()) break;
    state.ResumeTiming();
    sound->playEffect(gameFile("right.wav"));
    state.PauseTiming();
    sound.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(FirstEffect)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kSlowIterations);

// An effect after a silence that let the device rest (a child's click after a
// pause): the call only hands the effect over; the device opens on the sound's
// own thread.
void EffectAfterRest(benchmark::State& state) {
  auto sound = soundWithDevice(state, kShortRest);
  sound->playEffect(gameFile("right.wav"));
  for (auto _ : state) {
    state.PauseTiming();
    if (!waitUntilResting()) state.SkipWithError("the device did not rest");
    if (state.error_occurred()) break;
    state.ResumeTiming();
    sound->playEffect(gameFile("right.wav"));
  }
}
BENCHMARK(EffectAfterRest)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kSlowIterations);

// PlayMusic of the start tune after a rest ("Noch einmal" after a pause): the
// calls, and with the sounding time: until the tune sounds, the device opened
// again on the way.
void TuneAfterRest(benchmark::State& state) {
  const bool untilSounding = state.range(0) == 1;
  auto sound = soundWithDevice(state, kShortRest);
  sound->setFileName(gameFile("start.mid"));
  sound->open();
  sound->play();
  for (auto _ : state) {
    state.PauseTiming();
    if (!waitUntilSounding(*sound)) state.SkipWithError("the tune did not start");
    sound->stop();
    if (!waitUntilResting()) state.SkipWithError("the device did not rest");
    if (state.error_occurred()) break;
    state.ResumeTiming();
    sound->open();
    sound->play();
    if (untilSounding && !waitUntilSounding(*sound)) state.SkipWithError("the tune did not start after the rest");
  }
  state.SetLabel(untilSounding ? "until the tune sounds" : "the calls");
}
BENCHMARK(TuneAfterRest)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kSlowIterations);

void RepeatedEffect(benchmark::State& state) {
  auto sound = soundWithDevice(state);
  sound->playEffect(gameFile("right.wav"));
  sound->playEffect(gameFile("wrong.wav"));
  bool right = true;
  for (auto _ : state) {
    sound->playEffect(gameFile(right ? "right.wav" : "wrong.wav"));
    right = !right;
  }
}
BENCHMARK(RepeatedEffect)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
