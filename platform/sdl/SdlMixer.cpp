// The sound module: SDL2_mixer with MIDI through FluidSynth and a General
// MIDI soundfont, WAV effects on one mixer channel of their own. Built as a
// library of its own that the program loads at run time (see SoundMixer.h).

#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/SoundMixer.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
// Samples per mixing buffer: about 23 ms at 44.1 kHz, so an effect follows
// its click without a noticeable delay.
constexpr int kBufferSamples = 1024;
// Effects share one mixer channel, so starting one cuts off the one before.
constexpr int kEffectChannel = 0;
// The loader thread's niceness (0 is the user interface's, 19 the lowest).
constexpr int kLoaderNice = 10;

struct MusicFree {
  void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
struct ChunkFree {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

bool anyFileExists(const QString& pathList) {
  for (const QString& path : pathList.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
    if (QFileInfo(path).isFile()) return true;
  }
  return false;
}

// Debian's SDL2_mixer looks for its General MIDI soundfont at
// sf3/default-GM.sf3, which timgm6mb-soundfont provides as an alternative, and
// sf2/FluidR3_GM.sf2. Where neither exists (a soundfont package that registers
// only sf2/default-GM.sf2) MIDI would stay silent: FluidSynth is only offered
// when a soundfont is found as the mixer opens, so this runs before
// Mix_OpenAudio. SDL_SOUNDFONTS, when it names a file, still wins.
void chooseSoundFont() {
  const char* chosen = Mix_GetSoundFonts();
  if (chosen != nullptr && anyFileExists(QString::fromLocal8Bit(chosen))) return;
  static constexpr const char* kKnownSoundFonts[] = {
      "/usr/share/sounds/sf2/default-GM.sf2",
      "/usr/share/sounds/sf3/default-GM.sf3",
      "/usr/share/sounds/sf2/TimGM6mb.sf2",
      "/usr/share/sounds/sf2/FluidR3_GM.sf2",
  };
  for (const char* path : kKnownSoundFonts) {
    if (QFileInfo(QString::fromLatin1(path)).isFile()) {
      Mix_SetSoundFonts(path);
      return;
    }
  }
}

}  // namespace

// SDL's audio and the mixer, opened for as long as this lives, with the
// tunes and effects loaded so far.
//
// Loading a tune loads the whole soundfont (tens of milliseconds, more on a
// busy machine), so tunes are loaded on a thread of their own and the calling
// thread (the user interface) never waits for one. Effects are small and stay
// on the calling thread. A playTune() that finds its tune still loading is kept
// and the loader starts the tune as soon as it is loaded, so the child hears
// it as early as a load on the calling thread would have allowed. A tune cut
// off midway is dropped and loaded again at once, ready for its next play.
//
// Threads: SDL_mixer's music calls (Mix_PlayMusic, Mix_HaltMusic,
// Mix_PlayingMusic, Mix_FreeMusic) each take the audio device's lock, so they
// may come from either thread; state_ orders them, so that a play from the
// loader never slips between a halt and the next open on the calling thread.
// Mix_LoadMUS runs outside state_ (it is the long part) but under loading_,
// so that two loads never touch SDL_mixer's decoders at once. No Qt object is
// touched off the calling thread but reentrant ones (QString, QFile).
class SdlMixer final : public SoundMixer {
 public:
  SdlMixer() {
    // Without this SDL installs its own SIGINT/SIGTERM handlers and the game
    // would ignore Ctrl+C and a polite kill.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_AUDIO) != 0) return;
    chooseSoundFont();
    Mix_Init(MIX_INIT_MID);
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kChannels, kBufferSamples) != 0) {
      Mix_Quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return;
    }
    Mix_AllocateChannels(kEffectChannel + 1);
    open_ = true;
    loader_ = std::thread([this] { loadTunesUntilClosed(); });
  }

  ~SdlMixer() override {
    if (!open_) return;
    {
      const std::lock_guard<std::mutex> lock(state_);
      closing_ = true;
    }
    work_.notify_all();
    loader_.join();  // waits for a load in progress
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    openTune_.reset();
    unplayedTunes_.clear();
    retired_.clear();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  SdlMixer(const SdlMixer&) = delete;
  SdlMixer& operator=(const SdlMixer&) = delete;

  bool isOpen() const { return open_; }

  bool openTune(const QString& path) override {
    std::lock_guard<std::mutex> lock(state_);
    closeTuneLocked();
    if (!startsAsMidiFile(path)) {
      // Not a MIDI file: no soundfont to load, so it is checked here and now,
      // as the caller is told at once whether it can be played.
      MusicPtr loaded = loadTune(path);
      if (!loaded) return false;
      openTune_ = std::move(loaded);
      openPath_ = path;
      return true;
    }
    openPath_ = path;
    openTune_ = takeUnplayedTuneLocked(path);
    if (!openTune_) requestLoadLocked(path);
    return true;
  }

  void closeTune() override {
    std::lock_guard<std::mutex> lock(state_);
    closeTuneLocked();
  }

  void playTune() override {
    std::lock_guard<std::mutex> lock(state_);
    haltTuneLocked();
    if (openPath_.isEmpty()) return;
    if (!openTune_) openTune_ = takeUnplayedTuneLocked(openPath_);
    if (openTune_) {
      Mix_PlayMusic(openTune_.get(), 0);
    } else {
      requestLoadLocked(openPath_);
      playWhenLoaded_ = true;
    }
  }

  void haltTune() override {
    std::lock_guard<std::mutex> lock(state_);
    haltTuneLocked();
  }

  bool tunePlaying() override {
    std::lock_guard<std::mutex> lock(state_);
    return Mix_PlayingMusic() != 0;
  }

  // An effect is loaded on its first play, under loading_ like a tune: SDL_mixer decodes files that are no WAV
  // files with its music decoders. By the first click the start tune has long
  // been loaded, so this does not wait in practice.
  bool playEffect(const QString& path) override {
    auto cached = effects_.find(path);
    if (cached == effects_.end()) {
      Mix_Chunk* loaded = nullptr;
      {
        const std::lock_guard<std::mutex> lock(loading_);
        loaded = Mix_LoadWAV(QFile::encodeName(path).constData());
      }
      if (loaded == nullptr) return false;
      cached = effects_.emplace(path, std::unique_ptr<Mix_Chunk, ChunkFree>(loaded)).first;
    }
    return Mix_PlayChannel(kEffectChannel, cached->second.get(), 0) >= 0;
  }

 private:
  using MusicPtr = std::unique_ptr<Mix_Music, MusicFree>;

  void closeTuneLocked() {
    haltTuneLocked();
    if (openTune_) keepUnplayedLocked(openPath_, std::move(openTune_));
    openPath_.clear();
  }

  // A tune cut off midway is dropped: SDL_mixer's FluidSynth player would go
  // on from where it stopped instead of from the start, with the cut-off notes
  // still dying away. One that played to its end starts afresh, so it is kept.
  // The dropped one is freed and loaded anew in the background.
  void haltTuneLocked() {
    playWhenLoaded_ = false;
    const bool cutOff = Mix_PlayingMusic() != 0;
    Mix_HaltMusic();
    if (cutOff && openTune_) {
      retired_.push_back(std::move(openTune_));
      requestLoadLocked(openPath_);
      work_.notify_one();
    }
  }

  MusicPtr takeUnplayedTuneLocked(const QString& path) {
    const auto kept = unplayedTunes_.find(path);
    if (kept == unplayedTunes_.end()) return nullptr;
    MusicPtr tune = std::move(kept->second);
    unplayedTunes_.erase(kept);
    return tune;
  }

  // One unplayed copy per file is enough; a second one is freed.
  void keepUnplayedLocked(const QString& path, MusicPtr tune) {
    MusicPtr& slot = unplayedTunes_[path];
    if (slot) {
      retired_.push_back(std::move(tune));
      work_.notify_one();
    } else {
      slot = std::move(tune);
    }
  }

  void requestLoadLocked(const QString& path) {
    if (unplayedTunes_.count(path) != 0) return;
    if (std::find(pendingLoads_.begin(), pendingLoads_.end(), path) != pendingLoads_.end()) return;
    if (path == loadingPath_) return;
    pendingLoads_.push_back(path);
    work_.notify_one();
  }

  // Null when SDL_mixer cannot load the file, or takes a file that is no MIDI
  // file for MIDI (it would open and stay silent).
  MusicPtr loadTune(const QString& path) {
    const std::lock_guard<std::mutex> lock(loading_);
    MusicPtr loaded(Mix_LoadMUS(QFile::encodeName(path).constData()));
    if (loaded && Mix_GetMusicType(loaded.get()) == MUS_MID && !startsAsMidiFile(path)) loaded.reset();
    return loaded;
  }

  // The loader thread: frees dropped tunes and loads requested ones, one at a
  // time, until the mixer closes.
  void loadTunesUntilClosed() {
    // Background work: when the processor is busy (start-up on a two-core
    // machine), drawing the window comes before loading the soundfont.
    setpriority(PRIO_PROCESS, pid_t(syscall(SYS_gettid)), kLoaderNice);
    std::unique_lock<std::mutex> lock(state_);
    for (;;) {
      work_.wait(lock, [this] { return closing_ || !retired_.empty() || !pendingLoads_.empty(); });
      if (closing_) return;
      if (!retired_.empty()) {
        std::vector<MusicPtr> dropped;
        dropped.swap(retired_);
        lock.unlock();
        dropped.clear();  // Mix_FreeMusic: about a millisecond per tune
        lock.lock();
        continue;
      }
      loadingPath_ = pendingLoads_.front();
      pendingLoads_.pop_front();
      const QString path = loadingPath_;
      lock.unlock();
      MusicPtr loaded = loadTune(path);
      lock.lock();
      loadingPath_.clear();
      if (loaded) deliverLocked(path, std::move(loaded));
    }
  }

  // A loaded tune becomes the open tune when that is waiting for it, and is
  // started when a play() asked for it meanwhile; otherwise it is kept.
  void deliverLocked(const QString& path, MusicPtr loaded) {
    if (path == openPath_ && !openTune_) {
      openTune_ = std::move(loaded);
      if (playWhenLoaded_) {
        playWhenLoaded_ = false;
        Mix_PlayMusic(openTune_.get(), 0);
      }
      return;
    }
    keepUnplayedLocked(path, std::move(loaded));
  }

  bool open_ = false;

  std::mutex state_;  // guards everything below but effects_ and the loader
  std::condition_variable work_;
  bool closing_ = false;
  std::map<QString, MusicPtr> unplayedTunes_;  // by the path as found on disk
  MusicPtr openTune_;  // none after a failed open, after being cut off midway, or while loading
  QString openPath_;
  bool playWhenLoaded_ = false;  // play() came while the open tune was loading
  std::deque<QString> pendingLoads_;
  QString loadingPath_;             // the load in progress, if any
  std::vector<MusicPtr> retired_;   // to be freed by the loader

  std::mutex loading_;  // one Mix_LoadMUS or Mix_LoadWAV at a time
  std::thread loader_;

  // Effects are loaded and played on the calling thread only.
  std::map<QString, std::unique_ptr<Mix_Chunk, ChunkFree>> effects_;
};

}  // namespace platform

extern "C" __attribute__((visibility("default"))) platform::SoundMixer* kolvex_open_sound_mixer() {
  auto mixer = std::make_unique<platform::SdlMixer>();
  return mixer->isOpen() ? mixer.release() : nullptr;
}
