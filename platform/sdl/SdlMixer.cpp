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
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/RegularFile.h"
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
// The device rests while nothing sounds. An open audio device keeps SDL's
// audio thread waking for every mixing buffer, silent or not, and keeps the
// sound server and the sound card from going to sleep: during a round the
// game is mostly silent between clicks. Once nothing has sounded for the rest
// time the loader closes the device; the next sound asked for opens it again
// on the loader, since opening may take tens of milliseconds with a sound
// server, and the effect or tune asked for meanwhile plays as soon as it is
// open. The loaded tune and effects stay loaded over the rest.
//
// Threads: every SDL_mixer call from the calling thread is made under state_,
// and only while the device is open; the loader opens and closes the device
// outside state_ while deviceOpen_ is false, so nothing else touches the mixer
// then. Mix_LoadMUS runs on the loader outside state_ (it is the long part)
// but under loading_, so that two loads never touch SDL_mixer's decoders at
// once. No Qt object is touched off the calling thread but reentrant ones
// (QString, QFile).
class SdlMixer final : public SoundMixer {
 public:
  explicit SdlMixer(std::chrono::milliseconds restAfter) : restAfter_(restAfter) {
    // Without this SDL installs its own SIGINT/SIGTERM handlers and the game
    // would ignore Ctrl+C and a polite kill.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_AUDIO) != 0) return;
    chooseSoundFont();
    Mix_Init(MIX_INIT_MID);
    if (!openDevice()) {
      Mix_Quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return;
    }
    openedFormat_ = currentFormat();
    deviceOpen_ = true;
    lastSound_ = Clock::now();
    open_ = true;
    loader_ = std::thread([this] { serveUntilClosed(); });
  }

  ~SdlMixer() override {
    if (!open_) return;
    {
      const std::lock_guard<std::mutex> lock(state_);
      closing_ = true;
    }
    work_.notify_all();
    loader_.join();  // waits for a load, an opening or a closing in progress
    if (deviceOpen_) {
      Mix_HaltChannel(-1);
      Mix_HaltMusic();
    }
    openTune_.reset();
    retired_.clear();
    effects_.clear();
    if (deviceOpen_) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  SdlMixer(const SdlMixer&) = delete;
  SdlMixer& operator=(const SdlMixer&) = delete;

  bool isOpen() const { return open_; }

  bool openTune(const QString& path) override {
    std::unique_lock<std::mutex> lock(state_);
    lastSound_ = Clock::now();
    if (path == openPath_ && midiOpen_) {
      // The same tune again: silenced, and kept unless it was cut off.
      haltTuneLocked();
      return true;
    }
    closeTuneLocked();
    if (!startsAsMidiFile(path)) {
      // Not a MIDI file: no soundfont to load, so it is checked here and now,
      // as the caller is told at once whether it can be played.
      if (!awaitDevice(lock)) return false;
      MusicPtr loaded = loadTune(path);
      if (!loaded) return false;
      openTune_ = std::move(loaded);
      openPath_ = path;
      return true;
    }
    openPath_ = path;
    midiOpen_ = true;
    failedPath_.clear();
    wakeLocked();  // the loader loads it, on an open device
    work_.notify_one();
    return true;
  }

  void closeTune() override {
    const std::lock_guard<std::mutex> lock(state_);
    closeTuneLocked();
  }

  void playTune() override {
    const std::lock_guard<std::mutex> lock(state_);
    lastSound_ = Clock::now();
    haltTuneLocked();
    if (openTune_ && deviceOpen_) {
      Mix_PlayMusic(openTune_.get(), 0);
    } else if (openTune_ || midiOpen_) {
      playWhenLoaded_ = true;  // when loaded, on an open device
      wakeLocked();
    }
  }

  void haltTune() override {
    const std::lock_guard<std::mutex> lock(state_);
    haltTuneLocked();
  }

  bool tunePlaying() override {
    const std::lock_guard<std::mutex> lock(state_);
    return deviceOpen_ && Mix_PlayingMusic() != 0;
  }

  // An effect asked for while the device rests plays once it is open again.
  // A file that is missing (or no regular file) is refused at once; whether
  // one that exists can be played is known only once it is loaded on the
  // open device, so it counts as playable.
  bool playEffect(const QString& path) override {
    const std::lock_guard<std::mutex> lock(state_);
    lastSound_ = Clock::now();
    if (!deviceOpen_) {
      if (!effects_.contains(path) && !isRegularFile(path)) return false;
      pendingEffect_ = path;  // a later one cuts it off, as it would have
      wakeLocked();
      return true;
    }
    return playEffectLocked(path);
  }

 private:
  using Clock = std::chrono::steady_clock;
  using MusicPtr = std::unique_ptr<Mix_Music, MusicFree>;

  struct Format {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    bool operator==(const Format&) const = default;
  };

  static bool openDevice() {
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kChannels, kBufferSamples) != 0) return false;
    Mix_AllocateChannels(kEffectChannel + 1);
    return true;
  }

  static Format currentFormat() {
    Format format;
    Mix_QuerySpec(&format.frequency, &format.format, &format.channels);
    return format;
  }

  // An effect is loaded on its first play, under loading_ like a tune:
  // SDL_mixer decodes files that are no WAV files with its music decoders.
  bool playEffectLocked(const QString& path) {
    auto cached = effects_.find(path);
    if (cached == effects_.end()) {
      // SDL opens the file itself and would wait on a pipe for ever.
      if (!isRegularFile(path)) return false;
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

  void closeTuneLocked() {
    haltTuneLocked();
    retireLocked(std::move(openTune_));
    openPath_.clear();
    midiOpen_ = false;
  }

  void haltTuneLocked() {
    playWhenLoaded_ = false;
    if (!deviceOpen_) return;  // nothing sounds while the device rests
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

  // Asks the loader to open the resting device.
  void wakeLocked() {
    if (deviceOpen_) return;
    wakeWanted_ = true;
    work_.notify_one();
  }

  // Has the loader open the resting device and waits for it; false when it
  // could not be opened.
  bool awaitDevice(std::unique_lock<std::mutex>& lock) {
    if (deviceOpen_) return true;
    const unsigned attempt = openingAttempts_;
    wakeLocked();
    opened_.wait(lock, [&] { return deviceOpen_ || openingAttempts_ != attempt; });
    return deviceOpen_;
  }

  // Whether the open MIDI tune waits for the loader.
  bool wantsLoadLocked() const { return midiOpen_ && !openTune_ && openPath_ != failedPath_; }

  // Null when SDL_mixer cannot load the file, or takes a file that is no MIDI
  // file for MIDI (it would open and stay silent).
  MusicPtr loadTune(const QString& path) {
    if (!isRegularFile(path)) return nullptr;  // SDL would wait on a pipe for ever
    const std::lock_guard<std::mutex> lock(loading_);
    MusicPtr loaded(Mix_LoadMUS(QFile::encodeName(path).constData()));
    if (loaded && Mix_GetMusicType(loaded.get()) == MUS_MID && !startsAsMidiFile(path)) loaded.reset();
    return loaded;
  }

  // The loader thread, until the mixer closes: frees dropped tunes, opens the
  // resting device when a sound is asked for, loads the open tune when it
  // needs loading, and lets the device rest once nothing has sounded for the
  // rest time. Freeing comes first, so that a dropped synthesizer is gone
  // before the next one is made.
  void serveUntilClosed() {
    // Background work: when the processor is busy (start-up on a two-core
    // machine), drawing the window comes before loading the soundfont.
    setpriority(PRIO_PROCESS, pid_t(syscall(SYS_gettid)), kLoaderNice);
    const auto hasWork = [this] {
      return closing_ || !retired_.empty() || wakeWanted_ || (deviceOpen_ && wantsLoadLocked());
    };
    std::unique_lock<std::mutex> lock(state_);
    for (;;) {
      if (deviceOpen_) {
        // Looks again now and then whether something still sounds.
        work_.wait_for(lock, std::min<std::chrono::milliseconds>(restAfter_, std::chrono::seconds(1)), hasWork);
      } else {
        work_.wait(lock, hasWork);
      }
      if (closing_) return;
      if (!retired_.empty()) {
        std::vector<MusicPtr> dropped;
        dropped.swap(retired_);
        lock.unlock();
        dropped.clear();
        lock.lock();
      } else if (wakeWanted_) {
        openRestingDevice(lock);
      } else if (deviceOpen_ && wantsLoadLocked()) {
        loadOpenTune(lock);
      } else if (deviceOpen_) {
        restIfSilent(lock);
      }
    }
  }

  void loadOpenTune(std::unique_lock<std::mutex>& lock) {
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
        lastSound_ = Clock::now();
        Mix_PlayMusic(openTune_.get(), 0);
      }
    } else {
      retireLocked(std::move(loaded));  // opened and closed again meanwhile
    }
  }

  void openRestingDevice(std::unique_lock<std::mutex>& lock) {
    wakeWanted_ = false;
    if (!deviceOpen_) {
      lock.unlock();
      const bool opened = openDevice();
      lock.lock();
      ++openingAttempts_;
      if (!opened) {
        // The device has gone (a headset unplugged): silent until the next
        // sound asked for tries again; the open tune is loaded then.
        pendingEffect_.clear();
        playWhenLoaded_ = false;
        opened_.notify_all();
        return;
      }
      deviceOpen_ = true;
      lastSound_ = Clock::now();
      if (currentFormat() != openedFormat_) {
        // Loaded sound is kept in the device's format: load it again.
        openedFormat_ = currentFormat();
        effects_.clear();
        if (midiOpen_) retireLocked(std::move(openTune_));
      }
      opened_.notify_all();
    }
    if (!pendingEffect_.isEmpty()) playEffectLocked(std::exchange(pendingEffect_, QString()));
    if (playWhenLoaded_ && openTune_) {
      playWhenLoaded_ = false;
      Mix_PlayMusic(openTune_.get(), 0);
    }
  }

  void restIfSilent(std::unique_lock<std::mutex>& lock) {
    const auto now = Clock::now();
    if (Mix_PlayingMusic() != 0 || Mix_Playing(kEffectChannel) != 0 || playWhenLoaded_) {
      lastSound_ = now;
      return;
    }
    if (now - lastSound_ < restAfter_) return;
    deviceOpen_ = false;
    lock.unlock();
    Mix_CloseAudio();  // waits for SDL's audio thread to end
    lock.lock();
  }

  bool open_ = false;
  const std::chrono::milliseconds restAfter_;

  std::mutex state_;  // guards everything below but the loader
  std::condition_variable work_;
  std::condition_variable opened_;  // the device opened, or failed to
  bool closing_ = false;
  bool deviceOpen_ = false;  // false while the device rests
  bool wakeWanted_ = false;  // a sound asked for while it rests
  unsigned openingAttempts_ = 0;
  Format openedFormat_;
  Clock::time_point lastSound_;    // the last call that sounded, or the last time something sounded
  QString pendingEffect_;          // asked for while the device rests
  QString openPath_;               // the open tune's file, as found on disk
  bool midiOpen_ = false;          // the open tune is a MIDI file, loaded by the loader
  MusicPtr openTune_;              // none while loading or after being cut off midway
  bool playWhenLoaded_ = false;    // playTune() came while the open tune was loading or the device rested
  QString failedPath_;             // the last file the loader could not load
  std::vector<MusicPtr> retired_;  // to be freed by the loader
  std::map<QString, std::unique_ptr<Mix_Chunk, ChunkFree>> effects_;

  std::mutex loading_;  // one Mix_LoadMUS or Mix_LoadWAV at a time
  std::thread loader_;
};

}  // namespace platform

extern "C" __attribute__((visibility("default"))) platform::SoundMixer* kolvex_open_sound_mixer(
    int restAfterMilliseconds) {
  auto mixer = std::make_unique<platform::SdlMixer>(std::chrono::milliseconds(restAfterMilliseconds));
  return mixer->isOpen() ? mixer.release() : nullptr;
}
