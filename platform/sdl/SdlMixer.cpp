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

// SDL's audio and the mixer, opened for as long as this lives, with the open
// tune and the effects played so far.
//
// Loading a tune loads the whole soundfont (tens of milliseconds, more on a
// busy machine), so tunes are loaded on a thread of their own and the calling
// thread (the user interface) never waits for one. A playTune() that finds its
// tune still loading is kept and the loader starts the tune as soon as it is
// loaded. Effects are small and stay on the calling thread.
//
// Only the open tune is kept: every loaded tune holds a synthesizer of its own
// (about 8 MB, and the soundfont's samples while any tune holds them), and the
// game plays one tune at a time. A closed tune is freed, and opening another
// one loads it anew in the background. A tune that played to its end starts
// afresh when played again; one cut off midway would go on from where it
// stopped (SDL_mixer's FluidSynth player), with the cut-off notes still dying
// away, so it is dropped and its file loaded again at once for the next play.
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
    const std::lock_guard<std::mutex> lock(state_);
    if (path == openPath_ && midiOpen_) {
      // The same tune again: silenced, and kept unless it was cut off.
      haltTuneLocked();
      return true;
    }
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
    midiOpen_ = true;
    failedPath_.clear();
    work_.notify_one();
    return true;
  }

  void closeTune() override {
    const std::lock_guard<std::mutex> lock(state_);
    closeTuneLocked();
  }

  void playTune() override {
    const std::lock_guard<std::mutex> lock(state_);
    haltTuneLocked();
    if (openTune_) {
      Mix_PlayMusic(openTune_.get(), 0);
    } else if (midiOpen_) {
      playWhenLoaded_ = true;
    }
  }

  void haltTune() override {
    const std::lock_guard<std::mutex> lock(state_);
    haltTuneLocked();
  }

  bool tunePlaying() override {
    const std::lock_guard<std::mutex> lock(state_);
    return Mix_PlayingMusic() != 0;
  }

  // An effect is loaded on its first play, under loading_ like a tune:
  // SDL_mixer decodes files that are no WAV files with its music decoders.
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
    retireLocked(std::move(openTune_));
    openPath_.clear();
    midiOpen_ = false;
  }

  void haltTuneLocked() {
    playWhenLoaded_ = false;
    const bool cutOff = Mix_PlayingMusic() != 0;
    Mix_HaltMusic();
    if (cutOff && midiOpen_) retireLocked(std::move(openTune_));  // the loader loads it again
  }

  // Freed by the loader: Mix_FreeMusic takes about a millisecond per tune.
  void retireLocked(MusicPtr tune) {
    if (!tune) return;
    retired_.push_back(std::move(tune));
    work_.notify_one();
  }

  // Whether the open MIDI tune waits for the loader.
  bool wantsLoadLocked() const { return midiOpen_ && !openTune_ && openPath_ != failedPath_; }

  // Null when SDL_mixer cannot load the file, or takes a file that is no MIDI
  // file for MIDI (it would open and stay silent).
  MusicPtr loadTune(const QString& path) {
    const std::lock_guard<std::mutex> lock(loading_);
    MusicPtr loaded(Mix_LoadMUS(QFile::encodeName(path).constData()));
    if (loaded && Mix_GetMusicType(loaded.get()) == MUS_MID && !startsAsMidiFile(path)) loaded.reset();
    return loaded;
  }

  // The loader thread: frees dropped tunes, then loads the open tune when it
  // needs loading, until the mixer closes. Freeing comes first, so that a
  // dropped synthesizer is gone before the next one is made.
  void loadTunesUntilClosed() {
    // Background work: when the processor is busy (start-up on a two-core
    // machine), drawing the window comes before loading the soundfont.
    setpriority(PRIO_PROCESS, pid_t(syscall(SYS_gettid)), kLoaderNice);
    std::unique_lock<std::mutex> lock(state_);
    for (;;) {
      work_.wait(lock, [this] { return closing_ || !retired_.empty() || wantsLoadLocked(); });
      if (closing_) return;
      if (!retired_.empty()) {
        std::vector<MusicPtr> dropped;
        dropped.swap(retired_);
        lock.unlock();
        dropped.clear();
        lock.lock();
        continue;
      }
      const QString path = openPath_;
      lock.unlock();
      MusicPtr loaded = loadTune(path);
      lock.lock();
      if (!loaded) {
        failedPath_ = path;  // no soundfont: silent until another tune is opened
      } else if (path == openPath_ && midiOpen_ && !openTune_) {
        openTune_ = std::move(loaded);
        if (playWhenLoaded_) {
          playWhenLoaded_ = false;
          Mix_PlayMusic(openTune_.get(), 0);
        }
      } else {
        retireLocked(std::move(loaded));  // opened and closed again meanwhile
      }
    }
  }

  bool open_ = false;

  std::mutex state_;  // guards everything below but effects_ and the loader
  std::condition_variable work_;
  bool closing_ = false;
  QString openPath_;   // the open tune's file, as found on disk
  bool midiOpen_ = false;  // the open tune is a MIDI file, loaded by the loader
  MusicPtr openTune_;  // none while loading or after being cut off midway
  bool playWhenLoaded_ = false;  // playTune() came while the open tune was loading
  QString failedPath_;           // the last file the loader could not load
  std::vector<MusicPtr> retired_;  // to be freed by the loader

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
