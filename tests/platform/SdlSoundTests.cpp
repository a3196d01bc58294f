// SPDX-License-Identifier: GPL-3.0-or-later
// SdlSound heard through SDL's disk audio driver: the tests play tunes and
// effects, mark where in the written audio each call happened (the file's size
// then), and measure the audio afterwards. A call is heard within a mixing
// buffer or two of its mark; waits count written audio, not wall-clock time,
// so a busy machine that starves the audio thread only makes a test slower.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <thread>

#include "SdlSoundAudio.h"
#include "platform/SdlSound.h"
#include "platform/SoundMixer.h"
#include "tests/support/NonRegularFiles.h"

namespace {

using platform::SdlSound;
using platform::SoundError;
using soundtest::DiskAudio;

// Levels in sample units (full scale 32768). The tunes play at an RMS of
// several thousand; FluidSynth's dither alone stays below a few units.
constexpr double kSounding = 800;
constexpr double kSilent = 30;
constexpr double kToneHeard = 2000;  // test tones are written at a quarter of full scale, about 8000

// Time from a call to its first sound on disk: a mixing buffer or two.
constexpr double kLatency = 0.1;

QString gameFile(const char* name) { return QStringLiteral(KOLVEX_PICTURE_DIR "/") + QLatin1String(name); }

QString builtModule() { return platform::soundModuleIn(QStringLiteral(KOLVEX_GAME_DIR)); }

void expectStopThrowsNoTuneOpen(SdlSound& sound) {
  try {
    sound.stop();
    ADD_FAILURE() << "stop() did not throw";
  } catch (const SoundError& error) { EXPECT_STREQ(error.what(), "Kein MCI-Gerät geöffnet"); }
}

class SdlSoundOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    rawPath_ = folder_.filePath(QStringLiteral("written.raw"));
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(rawPath_));
    qunsetenv("SDL_DISKAUDIODELAY");  // real-time pacing, so that marks match the audio
    sound_ = std::make_unique<SdlSound>(builtModule(), opening(), restAfter());
    if (waitsForDevice()) { ASSERT_TRUE(sound_->hasDevice()) << "SDL's disk audio driver did not open"; }
  }

  // Most tests start once the mixer is open; those of a sound just made do not.
  virtual bool waitsForDevice() const { return true; }
  virtual SdlSound::Opening opening() const { return SdlSound::Opening::Now; }
  // Long enough that the device never rests during a test that does not wait for it.
  virtual std::chrono::milliseconds restAfter() const { return std::chrono::minutes(1); }

  // Where in the written audio the next call will be heard, in seconds.
  double mark() const { return DiskAudio::secondsAtByte(QFileInfo(rawPath_).size()); }

  // Returns once `seconds` more audio has been written.
  void waitForAudio(double seconds) const {
    const double until = mark() + seconds;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (mark() < until) {
      ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "SDL's disk audio driver stopped writing";
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  // Closes the device, so that every sample is on disk, and reads them.
  // Returns once sound has begun after `from` (a tune loads on a thread of
  // its own, slower on a busy machine) and `seconds` more audio followed it.
  void waitForSoundAfter(double from, double seconds) const {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    double onset = -1;
    while (onset < 0 || mark() < onset + seconds) {
      ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "no sound after " << from << " s";
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      // The file comes with the device, which may still be opening.
      if (onset < 0 && QFileInfo::exists(rawPath_)) onset = DiskAudio::read(rawPath_).firstSoundAfter(from, kSounding);
    }
  }

  DiskAudio finish() {
    sound_.reset();
    return DiskAudio::read(rawPath_);
  }

  QString testTone(const char* name, double hertz, double seconds) const {
    const QString path = folder_.filePath(QLatin1String(name));
    soundtest::writeSineWav(path, hertz, seconds, 0.25);
    return path;
  }

  QTemporaryDir folder_;
  QString rawPath_;
  std::unique_ptr<SdlSound> sound_;
};

TEST_F(SdlSoundOnDisk, StartTuneSoundsUnderAnEffectUntilStopSilencesIt) {
  const QString beep = testTone("beep.wav", 3000, 0.3);
  sound_->setFileName(gameFile("start.mid"));
  sound_->open();

  const double played = mark();
  sound_->play();
  ASSERT_NO_FATAL_FAILURE(waitForSoundAfter(played, 0.6));
  const double effect = mark();
  sound_->playEffect(beep);
  waitForAudio(0.75);
  const double stopped = mark();
  sound_->stop();
  waitForAudio(0.3);
  const DiskAudio audio = finish();

  const double tuneStart = audio.firstSoundAfter(played, kSounding);
  ASSERT_GE(tuneStart, 0) << "the tune is not heard";
  EXPECT_GT(audio.rms(tuneStart, effect), kSounding) << "the tune is not heard";
  EXPECT_GT(audio.toneLevel(3000, effect + kLatency, effect + 0.25), kToneHeard) << "the effect is not heard";
  EXPECT_LT(audio.toneLevel(3000, tuneStart, effect), kToneHeard / 10) << "the tune itself holds the test tone";
  EXPECT_GT(audio.rms(effect + 0.3 + kLatency, stopped), kSounding) << "the tune ended with the effect";
  EXPECT_LT(audio.rms(stopped + kLatency, audio.seconds()), kSilent) << "stop() did not silence the tune";
}

TEST_F(SdlSoundOnDisk, NewEffectCutsOffThePreviousOne) {
  const QString longTone = testTone("long.wav", 440, 2.0);
  const QString shortTone = testTone("short.wav", 1000, 0.2);

  const double first = mark();
  sound_->playEffect(longTone);
  waitForAudio(0.4);
  const double second = mark();
  sound_->playEffect(shortTone);
  waitForAudio(0.9);
  const DiskAudio audio = finish();

  EXPECT_GT(audio.toneLevel(440, first + kLatency, second), kToneHeard) << "the long effect is not heard";
  EXPECT_GT(audio.toneLevel(1000, second + kLatency, second + 0.2), kToneHeard) << "the short effect is not heard";
  EXPECT_LT(audio.toneLevel(440, second + kLatency, second + 0.2), kToneHeard / 10) << "both effects sound at once";
  // The long effect had more than a second left to play.
  EXPECT_LT(audio.rms(second + 0.2 + kLatency, audio.seconds()), kSilent) << "the long effect came back";
}

// FluidSynth under SDL_mixer resumes a stopped tune where it stopped; the game
// expects every play() after open() or stop() to start the tune afresh.
struct Restart {
  const char* name;
  bool reopen;  // open() the file again (while it still plays) rather than stop()
};

void PrintTo(const Restart& restart, std::ostream* out) { *out << restart.name; }

class SdlSoundRestart : public SdlSoundOnDisk, public ::testing::WithParamInterface<Restart> {};

TEST_P(SdlSoundRestart, TunePlayedAgainSoundsFromItsBeginningAsTheFirstTime) {
  sound_->setFileName(gameFile("start.mid"));
  sound_->open();
  const double firstPlay = mark();
  sound_->play();
  waitForSoundAfter(firstPlay, 0.6);
  if (GetParam().reopen) {
    sound_->open();
  } else {
    sound_->stop();
  }
  waitForAudio(0.15);
  const double secondPlay = mark();
  sound_->play();
  waitForSoundAfter(secondPlay, 0.6);
  const DiskAudio audio = finish();

  const double firstStart = audio.firstSoundAfter(firstPlay, kSounding);
  const double secondStart = audio.firstSoundAfter(secondPlay, kSounding);
  ASSERT_GE(firstStart, 0);
  ASSERT_GE(secondStart, 0);
  EXPECT_GT(audio.likeness(firstStart - 0.01, secondStart - 0.01, 0.5), 0.9)
      << "the second play does not begin as the first one did; plays marked at " << firstPlay << " s and " << secondPlay
      << " s began at " << firstStart << " s and " << secondStart << " s";
}

INSTANTIATE_TEST_SUITE_P(AfterStopOrOpen, SdlSoundRestart,
                         ::testing::Values(Restart{"AfterStop", false}, Restart{"AfterOpenWhilePlaying", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdlSoundOnDisk, OpeningAFileThatCannotBePlayedThrowsAndLeavesNoTuneOpen) {
  const QString empty = folder_.filePath(QStringLiteral("leer.mid"));
  const QString text = folder_.filePath(QStringLiteral("text.mid"));
  QFile(empty).open(QIODevice::WriteOnly);
  QFile textFile(text);
  ASSERT_TRUE(textFile.open(QIODevice::WriteOnly));
  textFile.write("Hier ist keine Musik.\n");
  textFile.close();

  for (const QString& bad : {folder_.filePath(QStringLiteral("fehlt.mid")), empty, text}) {
    SCOPED_TRACE(bad.toStdString());
    sound_->setFileName(gameFile("start.mid"));
    sound_->open();
    sound_->setFileName(bad);
    EXPECT_THROW(sound_->open(), SoundError);
    expectStopThrowsNoTuneOpen(*sound_);
  }
}

TEST_F(SdlSoundOnDisk, FilesAreFoundWhateverTheCaseOfTheirNames) {
  for (const char* name : {"start.MID", "START.mid", "Start.Mid", "GESCHAFFT.MID"}) {
    SCOPED_TRACE(name);
    sound_->setFileName(gameFile(name));
    EXPECT_NO_THROW(sound_->open());
    EXPECT_NO_THROW(sound_->stop());
  }
  // The effect loads once the tunes opened above have loaded, later on a busy machine.
  const double effect = mark();
  sound_->playEffect(gameFile("RIGHT.WAV"));
  ASSERT_NO_FATAL_FAILURE(waitForSoundAfter(effect, 0.2)) << "RIGHT.WAV did not find right.wav";
  const DiskAudio audio = finish();
  const double onset = audio.firstSoundAfter(effect, kSounding);
  ASSERT_GE(onset, 0);
  EXPECT_GT(audio.rms(onset, onset + 0.2), kSounding) << "RIGHT.WAV did not find right.wav";
}

// A pipe or a socket by the name of a tune or an effect: silence
// at once, as for a missing file (the game plays no tune and beeps for the
// effect), never a wait for a pipe's writer.
class SdlSoundWithNoRegularFile : public SdlSoundOnDisk,
                                  public ::testing::WithParamInterface<testing_support::SpecialFile> {
 protected:
  QString special(const char* name) const {
    const QString path = folder_.filePath(QLatin1String(name));
    testing_support::makeSpecialFile(GetParam(), path);
    return path;
  }
};

TEST_P(SdlSoundWithNoRegularFile, IsTakenAsAMissingFile) {
  const QString tune = special("start.mid");
  const QString effect = special("right.wav");
  const testing_support::PipeWaitBreaker tuneBreaker(tune);
  const testing_support::PipeWaitBreaker effectBreaker(effect);

  const double from = mark();
  sound_->setFileName(tune);
  try {
    sound_->open();
    ADD_FAILURE() << "open() did not throw";
  } catch (const SoundError& error) {
    EXPECT_STREQ(error.what(),
                 "Die angegebene Datei wurde nicht gefunden. Stellen Sie sicher, dass Pfad und "
                 "Dateiname richtig sind");
  }
  expectStopThrowsNoTuneOpen(*sound_);
  sound_->playEffect(effect);
  waitForAudio(0.3);

  EXPECT_FALSE(tuneBreaker.steppedIn()) << "the tune waited on the pipe";
  EXPECT_FALSE(effectBreaker.steppedIn()) << "the effect waited on the pipe";
  const DiskAudio audio = finish();
  EXPECT_LT(audio.rms(from, audio.seconds()), kSilent);
}

// The mixer itself, as the program loads it, is handed such a file only when
// one takes the place of a tune or an effect after the player looked.
TEST_P(SdlSoundWithNoRegularFile, IsRefusedByTheMixerItselfAtOnce) {
  sound_.reset();  // one mixer per process
  void* module = dlopen(QFile::encodeName(builtModule()).constData(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(module, nullptr) << dlerror();
  const auto open = reinterpret_cast<platform::OpenSoundMixer>(dlsym(module, platform::kOpenSoundMixerSymbol));
  ASSERT_NE(open, nullptr);
  std::unique_ptr<platform::SoundMixer> mixer(open());
  ASSERT_NE(mixer, nullptr);
  ASSERT_TRUE(mixer->openDevice());
  const QString tune = special("start.mid");
  const QString effect = special("right.wav");
  const testing_support::PipeWaitBreaker tuneBreaker(tune);
  const testing_support::PipeWaitBreaker effectBreaker(effect);

  EXPECT_FALSE(mixer->openTune(tune));
  EXPECT_FALSE(mixer->playEffect(effect));

  EXPECT_FALSE(tuneBreaker.steppedIn()) << "the tune waited on the pipe";
  EXPECT_FALSE(effectBreaker.steppedIn()) << "the effect waited on the pipe";
}

INSTANTIATE_TEST_SUITE_P(Kinds, SdlSoundWithNoRegularFile,
                         // (Not /dev/zero: SDL's loaders would read it until memory runs out
                         // where these tests find no check, and the check is the same.)
                         ::testing::Values(testing_support::SpecialFile::Pipe, testing_support::SpecialFile::Socket),
                         [](const auto& info) { return std::string(testing_support::nameOf(info.param)); });

// The calls the game makes at start-up come while the mixer is still being
// opened on its own thread: they are queued and done in their order.
class SdlSoundJustMade : public SdlSoundOnDisk {
 protected:
  bool waitsForDevice() const override { return false; }
};

TEST_F(SdlSoundJustMade, ATuneOpenedAndPlayedAtOnceIsHeardFromItsBeginning) {
  sound_->setFileName(gameFile("start.mid"));
  sound_->open();
  sound_->play();
  ASSERT_TRUE(sound_->hasDevice());
  // The tune starts with its first note once the soundfont has loaded.
  ASSERT_NO_FATAL_FAILURE(waitForSoundAfter(0, 0.5)) << "the tune asked for before the mixer opened is not heard";
  const DiskAudio audio = finish();
  const double onset = audio.firstSoundAfter(0, kSounding);
  EXPECT_GT(audio.rms(onset, onset + 0.5), kSounding) << "the tune asked for before the mixer opened is not heard";
}

// The program opens the sound only once its first frame is on screen.
class SdlSoundOpenedLater : public SdlSoundJustMade {
 protected:
  SdlSound::Opening opening() const override { return SdlSound::Opening::WhenStarted; }
};

TEST_F(SdlSoundOpenedLater, OpensNothingUntilStartedThenPlaysTheTuneAskedForBefore) {
  sound_->setFileName(gameFile("start.mid"));
  sound_->open();
  sound_->play();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(QFileInfo::exists(rawPath_)) << "the audio device was opened before startOpening()";

  sound_->startOpening();
  ASSERT_TRUE(sound_->hasDevice());
  ASSERT_NO_FATAL_FAILURE(waitForSoundAfter(0, 0.5)) << "the tune asked for before the opening is not heard";
  const DiskAudio audio = finish();
  const double onset = audio.firstSoundAfter(0, kSounding);
  EXPECT_GT(audio.rms(onset, onset + 0.5), kSounding) << "the tune asked for before the opening is not heard";
}

// A game whose sound was left off: the audio device stays closed until the
// sound is switched on and its tune asked for.
TEST_F(SdlSoundOpenedLater, OpenedOnTheFirstSoundItOpensNothingBeforeThenPlaysThatSound) {
  sound_->openOnFirstSound();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(QFileInfo::exists(rawPath_)) << "the audio device was opened before any sound was asked for";

  sound_->setFileName(gameFile("start.mid"));
  sound_->open();
  sound_->play();
  ASSERT_NO_FATAL_FAILURE(waitForSoundAfter(0, 0.5)) << "the first sound did not open the device";
  const DiskAudio audio = finish();
  const double onset = audio.firstSoundAfter(0, kSounding);
  EXPECT_GT(audio.rms(onset, onset + 0.5), kSounding) << "the tune that opened the device is not heard";
}

TEST_F(SdlSoundOpenedLater, AnEffectOpensTheSoundItselfAndIsHeard) {
  const QString beep = testTone("beep.wav", 3000, 0.3);
  sound_->playEffect(beep);
  ASSERT_NO_FATAL_FAILURE(waitForSoundAfter(0, 0.3)) << "the effect did not open the sound";
  const DiskAudio audio = finish();
  const double onset = audio.firstSoundAfter(0, kSounding);
  EXPECT_GT(audio.toneLevel(3000, onset, onset + 0.25), kToneHeard) << "the effect did not open the sound";
}

TEST_F(SdlSoundJustMade, AStopRightAfterThePlayStillSilencesTheTune) {
  sound_->setFileName(gameFile("start.mid"));
  sound_->open();
  sound_->play();
  sound_->stop();
  ASSERT_TRUE(sound_->hasDevice());
  waitForAudio(1.0);
  const DiskAudio audio = finish();
  EXPECT_LT(audio.rms(0, audio.seconds()), kSilent) << "the stop was done before the play";
}

// Once nothing has sounded for the rest time, the audio device closes (SDL's
// audio thread ends) and the next sound opens it again. The disk driver starts
// its file afresh when the device opens, so what follows a rest is measured
// from the start of the file.
class SdlSoundResting : public SdlSoundOnDisk {
 protected:
  std::chrono::milliseconds restAfter() const override { return std::chrono::milliseconds(300); }

  static bool audioThreadRunning() {
    for (const QFileInfo& thread :
         QDir(QStringLiteral("/proc/self/task")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      QFile name(thread.filePath() + QStringLiteral("/comm"));
      if (name.open(QIODevice::ReadOnly) && name.readAll().startsWith("SDLAudio")) return true;
    }
    return false;
  }

  static bool waitUntil(const std::function<bool()>& condition) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
  }

  // SDL names its audio thread only once the thread runs, so the device
  // counts as resting once its thread was seen and has ended.
  void waitForRest() const {
    ASSERT_TRUE(waitUntil(audioThreadRunning)) << "the device was never open";
    ASSERT_TRUE(waitUntil([] { return !audioThreadRunning(); })) << "the device never rested";
  }
  // The file of the reopened device holds sound and `seconds` more after it.
  void waitForSoundAfterReopening(double seconds) const {
    ASSERT_TRUE(waitUntil(audioThreadRunning)) << "the device was not opened again";
    waitForSoundAfter(0, seconds);
  }
};

TEST_F(SdlSoundResting, RestsOnlyOnceTheEffectEndedAndTheNextEffectIsHeard) {
  sound_->playEffect(testTone("long.wav", 600, 1.2));
  // 0.9 s of the effect's 1.2 s written: counted in audio, not wall-clock time.
  ASSERT_NO_FATAL_FAILURE(waitForSoundAfter(0, 0.9));
  EXPECT_TRUE(audioThreadRunning()) << "the device rested while the effect played";
  ASSERT_NO_FATAL_FAILURE(waitForRest());

  sound_->playEffect(testTone("beep.wav", 2000, 0.3));
  ASSERT_NO_FATAL_FAILURE(waitForSoundAfterReopening(0.3));
  const DiskAudio audio = finish();
  EXPECT_GT(audio.toneLevel(2000, 0, 0.3 + kLatency), kToneHeard) << "the effect after the rest is not heard";
}

TEST_F(SdlSoundResting, ATuneLoadedBeforeTheRestIsHeardFromItsBeginningAfterIt) {
  sound_->setFileName(gameFile("start.mid"));
  sound_->open();
  const double firstPlay = mark();
  sound_->play();
  ASSERT_NO_FATAL_FAILURE(waitForSoundAfter(firstPlay, 0.6));
  EXPECT_TRUE(audioThreadRunning()) << "the device rested while the tune played";
  sound_->stop();
  ASSERT_NO_FATAL_FAILURE(waitForRest());
  const DiskAudio beforeRest = DiskAudio::read(rawPath_);
  const double firstStart = beforeRest.firstSoundAfter(firstPlay, kSounding);

  sound_->play();
  ASSERT_NO_FATAL_FAILURE(waitForSoundAfterReopening(0.6));
  const DiskAudio afterRest = finish();
  const double secondStart = afterRest.firstSoundAfter(0, kSounding);
  ASSERT_GE(firstStart, 0);
  ASSERT_GE(secondStart, 0);
  // The tune's first half second, level by level, as when it was first played.
  for (double at = 0; at < 0.5; at += 0.1) {
    SCOPED_TRACE(at);
    const double first = beforeRest.rms(firstStart + at, firstStart + at + 0.1);
    EXPECT_NEAR(afterRest.rms(secondStart + at, secondStart + at + 0.1), first, 0.2 * first + 0.25 * kSounding);
  }
}

TEST_F(SdlSoundResting, AFileThatCannotBePlayedIsStillRefusedWhileTheDeviceRests) {
  ASSERT_NO_FATAL_FAILURE(waitForRest());
  const QString text = folder_.filePath(QStringLiteral("text.mp3"));
  QFile textFile(text);
  ASSERT_TRUE(textFile.open(QIODevice::WriteOnly));
  textFile.write("Hier ist keine Musik.\n");
  textFile.close();
  sound_->setFileName(text);
  EXPECT_THROW(sound_->open(), SoundError);
  expectStopThrowsNoTuneOpen(*sound_);
}

// A device that cannot be opened again after its rest (here: the disk
// driver's folder is gone) leaves the game silent, and the next sound asked
// for once it is back tries again, the tune opened meanwhile included.
TEST_F(SdlSoundResting, ASoundAfterAFailedOpeningTriesAgain) {
  sound_.reset();
  QDir(folder_.path()).mkdir(QStringLiteral("audio"));
  rawPath_ = folder_.filePath(QStringLiteral("audio/written.raw"));
  qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(rawPath_));
  sound_ = std::make_unique<SdlSound>(builtModule(), SdlSound::Opening::Now, restAfter());
  ASSERT_TRUE(sound_->hasDevice());
  ASSERT_NO_FATAL_FAILURE(waitForRest());

  ASSERT_TRUE(QDir(folder_.filePath(QStringLiteral("audio"))).removeRecursively());
  sound_->setFileName(gameFile("start.mid"));
  EXPECT_NO_THROW(sound_->open());
  sound_->play();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(audioThreadRunning()) << "the device opened without its file";
  EXPECT_FALSE(sound_->tunePlaying());

  ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("audio")));
  sound_->play();
  ASSERT_NO_FATAL_FAILURE(waitForSoundAfterReopening(0.5));
  const DiskAudio audio = finish();
  const double onset = audio.firstSoundAfter(0, kSounding);
  ASSERT_GE(onset, 0) << "the tune opened while the device could not be opened is not heard";
  EXPECT_GT(audio.rms(onset, audio.seconds()), kSounding)
      << "the tune opened while the device could not be opened is not heard";
}

// An effect asked for while the device rests opens it again and is heard; a
// missing one leaves it resting (the game beeps instead).
TEST_F(SdlSoundResting, OnlyAnEffectThatExistsWakesTheRestingDevice) {
  ASSERT_NO_FATAL_FAILURE(waitForRest());
  ASSERT_TRUE(QFile::remove(rawPath_));

  sound_->playEffect(folder_.filePath(QStringLiteral("fehlt.wav")));
  ASSERT_TRUE(sound_->hasDevice());  // answers once the effect has been dealt with
  EXPECT_FALSE(QFileInfo::exists(rawPath_)) << "a missing effect opened the resting device";

  sound_->playEffect(testTone("beep.wav", 2000, 0.3));
  ASSERT_NO_FATAL_FAILURE(waitForSoundAfterReopening(0.3));
  EXPECT_GT(finish().toneLevel(2000, 0, 0.3 + kLatency), kToneHeard) << "the effect after the rest is not heard";
}

// No audio device: SDL cannot open one, or the sound module beside the
// program is missing (a copied program file without its module).
struct MissingSound {
  const char* name;
  const char* driver;
  bool moduleThere;
};

class SdlSoundWithoutDevice : public testing::TestWithParam<MissingSound> {};

TEST_P(SdlSoundWithoutDevice, StaysSilentAndOnlyStopWithNoTuneOpenComplains) {
  qputenv("SDL_AUDIODRIVER", GetParam().driver);
  const QTemporaryDir empty;
  SdlSound sound(GetParam().moduleThere ? builtModule() : platform::soundModuleIn(empty.path()));
  ASSERT_FALSE(sound.hasDevice());

  expectStopThrowsNoTuneOpen(sound);
  sound.setFileName(gameFile("start.mid"));
  EXPECT_NO_THROW(sound.open());
  EXPECT_NO_THROW(sound.play());
  EXPECT_NO_THROW(sound.playEffect(gameFile("right.wav")));
  EXPECT_NO_THROW(sound.stop());
  sound.setFileName(gameFile("no-such-tune.mid"));
  EXPECT_NO_THROW(sound.open()) << "without a device there is nothing to check a file against";
}

INSTANTIATE_TEST_SUITE_P(NoDevice, SdlSoundWithoutDevice,
                         testing::Values(MissingSound{"NoAudioDriver", "kolvex-no-such-driver", true},
                                         MissingSound{"NoSoundModule", "dummy", false}),
                         [](const testing::TestParamInfo<MissingSound>& info) { return std::string(info.param.name); });

}  // namespace
