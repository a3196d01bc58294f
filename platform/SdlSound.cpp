#include "platform/SdlSound.h"

#include <dlfcn.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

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

// Loads the module and opens its mixer; null without one. The module stays
// loaded to the end of the process: FluidSynth and the libraries it brings
// are not made to be unloaded.
std::unique_ptr<SoundMixer> openMixer(const QString& module, std::chrono::milliseconds restAfter) {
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
  return std::unique_ptr<SoundMixer>(open(int(restAfter.count())));
}

}  // namespace

// The mixer, opened on a thread of its own. Calls made before it is open are
// kept and done in order right after it opened (on that thread), so a tune
// asked for at start-up starts as soon as it can; later calls run at once on
// the caller's thread. Without a mixer the kept calls are dropped.
class SdlSound::PendingMixer {
 public:
  PendingMixer(QString module, std::chrono::milliseconds restAfter)
      : module_(std::move(module)), restAfter_(restAfter) {}

  ~PendingMixer() {
    if (opening_.joinable()) opening_.join();
    mixer_.reset();  // closes the audio device
  }

  PendingMixer(const PendingMixer&) = delete;
  PendingMixer& operator=(const PendingMixer&) = delete;

  // From the thread that owns this object only.
  void startOpening() {
    if (opening_.joinable()) return;
    // At the program's own priority: SDL's audio thread is made by this one
    // and would inherit a lower one, which it could not give back.
    opening_ = std::thread([this] {
      std::unique_ptr<SoundMixer> opened = openMixer(module_, restAfter_);
      const std::lock_guard<std::mutex> lock(state_);
      mixer_ = std::move(opened);
      if (mixer_) {
        for (const auto& call : kept_) call(*mixer_);
      }
      kept_.clear();
      open_ = true;
      opened_.notify_all();
    });
  }

  // From the thread that owns this object only.
  void openOnFirstSound() {
    openOnFirstSound_ = true;
    const std::lock_guard<std::mutex> lock(state_);
    if (!kept_.empty()) startOpening();
  }

  // Does `call` now, or keeps it for when the mixer is open. From the thread
  // that owns this object only.
  void whenOpen(std::function<void(SoundMixer&)> call) {
    if (openOnFirstSound_) startOpening();
    {
      const std::lock_guard<std::mutex> lock(state_);
      if (!open_) {
        kept_.push_back(std::move(call));
        return;
      }
    }
    if (mixer_) call(*mixer_);
  }

  // Waits until the mixer is open, starting the opening if need be; null
  // without an audio device.
  SoundMixer* wait() {
    startOpening();
    std::unique_lock<std::mutex> lock(state_);
    opened_.wait(lock, [this] { return open_; });
    return mixer_.get();
  }

 private:
  const QString module_;
  const std::chrono::milliseconds restAfter_;
  std::mutex state_;  // guards everything below until open_; mixer_ is fixed after
  std::condition_variable opened_;
  bool open_ = false;
  std::unique_ptr<SoundMixer> mixer_;
  std::vector<std::function<void(SoundMixer&)>> kept_;
  std::thread opening_;
  bool openOnFirstSound_ = false;  // owner's thread only
};

SdlSound::SdlSound(const QString& module, Opening opening, std::chrono::milliseconds restAfter)
    : mixer_(std::make_unique<PendingMixer>(module, restAfter)) {
  if (opening == Opening::Now) startOpening();
}

void SdlSound::startOpening() { mixer_->startOpening(); }

void SdlSound::openOnFirstSound() { mixer_->openOnFirstSound(); }

SdlSound::~SdlSound() = default;

void SdlSound::setFileName(const QString& path) { fileName_ = path; }

QString SdlSound::fileName() const { return fileName_; }

void SdlSound::open() {
  tuneOpen_ = false;
  const QString path = findFileIgnoringCase(fileName_);
  // A pipe or a device by a tune's name counts as missing.
  const bool exists = isRegularFile(path);
  if (exists && startsAsMidiFile(path)) {
    // The usual case, which the mixer cannot refuse: loaded in the background.
    mixer_->whenOpen([path](SoundMixer& mixer) { mixer.openTune(path); });
    tuneOpen_ = true;
    return;
  }
  mixer_->whenOpen([](SoundMixer& mixer) { mixer.closeTune(); });
  SoundMixer* mixer = mixer_->wait();
  if (mixer == nullptr) {
    tuneOpen_ = true;  // silently: without a device there is nothing to check against
    return;
  }
  if (!exists) throw SoundError(kFileNotFound);
  if (!mixer->openTune(path)) throw SoundError(kCannotPlay);
  tuneOpen_ = true;
}

void SdlSound::play() {
  if (tuneOpen_) mixer_->whenOpen([](SoundMixer& mixer) { mixer.playTune(); });
}

void SdlSound::stop() {
  if (!tuneOpen_) throw SoundError(kNoTuneOpen);
  mixer_->whenOpen([](SoundMixer& mixer) { mixer.haltTune(); });
}

void SdlSound::playEffect(const QString& path) {
  // By a child's first click the mixer has long been open.
  SoundMixer* mixer = mixer_->wait();
  if (mixer == nullptr) return;
  if (!mixer->playEffect(findFileIgnoringCase(path))) QApplication::beep();
}

bool SdlSound::hasDevice() const { return mixer_->wait() != nullptr; }

bool SdlSound::tunePlaying() const {
  SoundMixer* mixer = mixer_->wait();
  return mixer != nullptr && mixer->tunePlaying();
}

QString soundModuleIn(const QString& folder) { return QDir(folder).filePath(QLatin1String(kSoundModuleFileName)); }

}  // namespace platform
