// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SdlSound.h"

#include <dlfcn.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/FileNames.h"
#include "platform/RegularFile.h"
#include "platform/SoundMixer.h"

namespace platform {
namespace {

// Texts of the failures the player may see; the failure report adds the period.
const char* const kNoTuneOpen = "Kein MCI-Gerät geöffnet";
const char* const kFileNotFound =
    "Die angegebene Datei wurde nicht gefunden. Stellen Sie sicher, dass Pfad und Dateiname richtig sind";
const char* const kCannotPlay = "Die angegebene Datei kann nicht wiedergegeben werden";

// While something sounds, how often the device is looked at again to see
// whether it has fallen silent.
constexpr std::chrono::milliseconds kLookAgain{1000};

// Loads the module and starts its mixer; null without one. The module stays
// loaded to the end of the process: FluidSynth and the libraries it brings
// are not made to be unloaded.
std::unique_ptr<SoundMixer> loadMixer(const QString& module) {
  void* library = dlopen(QFile::encodeName(module).constData(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    std::fprintf(stderr, "Kolvex: no sound: %s\n", dlerror());
    return nullptr;
  }
  const auto open = reinterpret_cast<OpenSoundMixer>(dlsym(library, kOpenSoundMixerSymbol));
  if (open == nullptr) {
    std::fprintf(stderr, "Kolvex: no sound: %s has no %s\n", QFile::encodeName(module).constData(),
                 kOpenSoundMixerSymbol);
    return nullptr;
  }
  return std::unique_ptr<SoundMixer>(open());
}

// The beep belongs to the user interface's thread.
void beepSoon() {
  if (QCoreApplication* app = QCoreApplication::instance()) {
    QMetaObject::invokeMethod(
        app, [] { QApplication::beep(); }, Qt::QueuedConnection);
  }
}

}  // namespace

// The sound's own thread and the queue of calls handed to it. The owner's
// thread only queues; the thread alone touches the module, one call after the
// other, and between calls lets the device rest once it has been silent long
// enough.
class SdlSound::Worker {
 public:
  enum class Call { OpenTune, CloseTune, PlayTune, HaltTune, PlayEffect, Ask };
  struct Answer {
    bool device = false;
    bool tunePlaying = false;
  };

  Worker(QString module, std::chrono::milliseconds restAfter) : module_(std::move(module)), restAfter_(restAfter) {}

  ~Worker() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      ending_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  // The methods below from the owner's thread only.

  void start() {
    // At the program's own priority: SDL's audio thread is made by this one
    // and would inherit a lower one, which it could not give back.
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  }

  void startOnFirstCall() {
    startOnFirstCall_ = true;
    // Before the thread runs, the queue is the owner's alone.
    if (!thread_.joinable() && !calls_.empty()) start();
  }

  void post(Call call, QString path = {}) {
    if (startOnFirstCall_) start();
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      calls_.emplace_back(call, std::move(path));
    }
    changed_.notify_all();
  }

  // Waits until every call made before is done.
  Answer ask() {
    start();
    std::unique_lock<std::mutex> lock(mutex_);
    calls_.emplace_back(Call::Ask, QString());
    const unsigned ticket = ++asked_;
    changed_.notify_all();
    changed_.wait(lock, [&] { return answered_ == ticket; });
    return answer_;
  }

  // Whether the module found no audio device (false while it is still loading).
  bool knownWithoutDevice() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return withoutDevice_;
  }

 private:
  using Clock = std::chrono::steady_clock;

  void run() {
    mixer_ = loadMixer(module_);
    deviceOpen_ = mixer_ && mixer_->openDevice();
    if (!deviceOpen_) mixer_.reset();  // silent for the whole run
    heard();
    std::unique_lock<std::mutex> lock(mutex_);
    withoutDevice_ = !mixer_;
    const auto called = [this] { return ending_ || !calls_.empty(); };
    for (;;) {
      if (!deviceOpen_) {
        changed_.wait(lock, called);
      } else if (!changed_.wait_until(lock, lookAt_, called)) {
        lock.unlock();
        restIfSilent();
        lock.lock();
        continue;
      }
      if (ending_) break;
      const auto [call, path] = std::move(calls_.front());
      calls_.pop_front();
      lock.unlock();
      const Answer answer = serve(call, path);
      lock.lock();
      if (call == Call::Ask) {
        answer_ = answer;
        ++answered_;
        changed_.notify_all();
      }
    }
    lock.unlock();
    mixer_.reset();  // closes the device
  }

  Answer serve(Call call, const QString& path) {
    if (!mixer_) return {};
    switch (call) {
      case Call::OpenTune:
        wake();  // a tune is loaded for the open device
        mixer_->openTune(path);
        break;
      case Call::CloseTune: mixer_->closeTune(); break;
      case Call::PlayTune:
        if (wake()) mixer_->playTune();
        break;
      case Call::HaltTune: mixer_->haltTune(); break;
      case Call::PlayEffect: {
        const QString found = findFileIgnoringCase(path);
        // A missing effect wakes no resting device.
        if (!isRegularFile(found) || (wake() && !mixer_->playEffect(found))) beepSoon();
        break;
      }
      case Call::Ask: return {true, mixer_->tunePlaying()};
    }
    return {};
  }

  // Opens the resting device for a sound; false when it cannot be opened
  // (a headset unplugged): silent until the next sound tries again.
  bool wake() {
    if (!deviceOpen_) deviceOpen_ = mixer_->openDevice();
    if (deviceOpen_) heard();
    return deviceOpen_;
  }

  void heard() {
    lastSound_ = Clock::now();
    lookAt_ = lastSound_ + restAfter_;
  }

  void restIfSilent() {
    const auto now = Clock::now();
    if (mixer_->sounding()) {
      lastSound_ = now;
      lookAt_ = now + std::min<std::chrono::milliseconds>(restAfter_, kLookAgain);
    } else if (now - lastSound_ >= restAfter_) {
      mixer_->closeDevice();
      deviceOpen_ = false;
    } else {
      lookAt_ = lastSound_ + restAfter_;
    }
  }

  const QString module_;
  const std::chrono::milliseconds restAfter_;
  bool startOnFirstCall_ = false;  // owner's thread only

  std::mutex mutex_;  // guards the members up to thread_
  std::condition_variable changed_;
  std::deque<std::pair<Call, QString>> calls_;
  bool ending_ = false;
  bool withoutDevice_ = false;
  unsigned asked_ = 0;
  unsigned answered_ = 0;
  Answer answer_;

  // The thread's own.
  std::unique_ptr<SoundMixer> mixer_;
  bool deviceOpen_ = false;
  Clock::time_point lastSound_;  // the last sound asked for, or the last time one was heard
  Clock::time_point lookAt_;     // when to look whether the device may rest
  std::thread thread_;
};

SdlSound::SdlSound(const QString& module, Opening opening, std::chrono::milliseconds restAfter)
    : worker_(std::make_unique<Worker>(module, restAfter)) {
  if (opening == Opening::Now) startOpening();
}

SdlSound::~SdlSound() = default;

void SdlSound::startOpening() { worker_->start(); }

void SdlSound::openOnFirstSound() { worker_->startOnFirstCall(); }

void SdlSound::setFileName(const QString& path) { fileName_ = path; }

QString SdlSound::fileName() const { return fileName_; }

void SdlSound::open() {
  tuneOpen_ = false;
  const QString path = findFileIgnoringCase(fileName_);
  // A pipe or a device by a tune's name counts as missing.
  const bool exists = isRegularFile(path);
  if (exists && startsAsMidiFile(path)) {
    worker_->post(Worker::Call::OpenTune, path);
    tuneOpen_ = true;
    return;
  }
  worker_->post(Worker::Call::CloseTune);
  // Without a device there is nothing to check a file against.
  if (worker_->knownWithoutDevice()) {
    tuneOpen_ = true;
    return;
  }
  throw SoundError(exists ? kCannotPlay : kFileNotFound);
}

void SdlSound::play() {
  if (tuneOpen_) worker_->post(Worker::Call::PlayTune);
}

void SdlSound::stop() {
  if (!tuneOpen_) throw SoundError(kNoTuneOpen);
  worker_->post(Worker::Call::HaltTune);
}

void SdlSound::playEffect(const QString& path) {
  // An effect comes with a click, long after the first frame.
  worker_->start();
  worker_->post(Worker::Call::PlayEffect, path);
}

bool SdlSound::hasDevice() const { return worker_->ask().device; }

bool SdlSound::tunePlaying() const { return worker_->ask().tunePlaying; }

QString soundModuleIn(const QString& folder) { return QDir(folder).filePath(QLatin1String(kSoundModuleFileName)); }

}  // namespace platform
