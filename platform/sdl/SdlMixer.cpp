// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module: SDL2_mixer with MIDI through FluidSynth and a General
// MIDI soundfont, WAV effects on one mixer channel of their own. Built as a
// library of its own that the program loads at run time (see SoundMixer.h).

#include <SDL.h>
#include <SDL_mixer.h>

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <map>
#include <memory>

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

struct MusicFree {
  void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
struct ChunkFree {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using MusicPtr = std::unique_ptr<Mix_Music, MusicFree>;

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

// Null when SDL_mixer cannot load the file, or takes a file that is no MIDI
// file for MIDI (it would open and stay silent).
MusicPtr loadTune(const QString& path) {
  if (!isRegularFile(path)) return nullptr;  // SDL would wait on a pipe for ever
  MusicPtr loaded(Mix_LoadMUS(QFile::encodeName(path).constData()));
  if (loaded && Mix_GetMusicType(loaded.get()) == MUS_MID && !startsAsMidiFile(path)) loaded.reset();
  return loaded;
}

}  // namespace

// SDL's audio for as long as this lives, the device while it is open, the
// open tune and the effects played so far.
//
// Only the open tune is kept loaded: every loaded tune holds a synthesizer of
// its own (megabytes, and the soundfont's samples while any tune holds them),
// and the game plays one tune at a time. A tune that played to its end starts
// afresh when played again; one cut off midway would go on from where it
// stopped (SDL_mixer's FluidSynth player), with the cut-off notes still dying
// away, so it is dropped and loaded again at once for the next play.
class SdlMixer final : public SoundMixer {
 public:
  SdlMixer() {
    // Without this SDL installs its own SIGINT/SIGTERM handlers and the game
    // would ignore Ctrl+C and a polite kill.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_AUDIO) != 0) return;
    chooseSoundFont();
    Mix_Init(MIX_INIT_MID);
    started_ = true;
  }

  ~SdlMixer() override {
    if (!started_) return;
    closeDevice();
    tune_.reset();
    effects_.clear();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  SdlMixer(const SdlMixer&) = delete;
  SdlMixer& operator=(const SdlMixer&) = delete;

  bool started() const { return started_; }

  bool openDevice() override {
    if (deviceOpen_) return true;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kChannels, kBufferSamples) != 0) return false;
    Mix_AllocateChannels(kEffectChannel + 1);
    deviceOpen_ = true;
    Format format;
    Mix_QuerySpec(&format.frequency, &format.format, &format.channels);
    if (format != format_) {
      // Loaded sound is kept in the device's format: load it again.
      format_ = format;
      effects_.clear();
      tune_.reset();
    }
    return true;
  }

  void closeDevice() override {
    if (!deviceOpen_) return;
    if (Mix_PlayingMusic() != 0) tune_.reset();  // cut off: loaded again for its next play
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();  // waits for SDL's audio thread to end
    deviceOpen_ = false;
  }

  bool sounding() override { return deviceOpen_ && (Mix_PlayingMusic() != 0 || Mix_Playing(kEffectChannel) != 0); }

  bool openTune(const QString& path) override {
    if (path == tunePath_ && tune_) {
      haltTune();  // the same tune again, kept unless it was cut off
    } else {
      closeTune();
      tunePath_ = path;
    }
    if (!tune_ && deviceOpen_) tune_ = loadTune(tunePath_);
    return tune_ != nullptr;
  }

  void closeTune() override {
    if (deviceOpen_) Mix_HaltMusic();
    tune_.reset();
    tunePath_.clear();
  }

  void playTune() override {
    if (!deviceOpen_ || tunePath_.isEmpty()) return;
    haltTune();
    if (!tune_) tune_ = loadTune(tunePath_);
    if (tune_) Mix_PlayMusic(tune_.get(), 0);
  }

  void haltTune() override {
    if (!deviceOpen_ || Mix_PlayingMusic() == 0) return;
    Mix_HaltMusic();
    tune_.reset();  // cut off midway: loaded again at once, ready for its next play
    tune_ = loadTune(tunePath_);
  }

  bool tunePlaying() override { return deviceOpen_ && Mix_PlayingMusic() != 0; }

  bool playEffect(const QString& path) override {
    if (!deviceOpen_) return false;
    auto cached = effects_.find(path);
    if (cached == effects_.end()) {
      // SDL opens the file itself and would wait on a pipe for ever.
      if (!isRegularFile(path)) return false;
      Mix_Chunk* loaded = Mix_LoadWAV(QFile::encodeName(path).constData());
      if (loaded == nullptr) return false;
      cached = effects_.emplace(path, std::unique_ptr<Mix_Chunk, ChunkFree>(loaded)).first;
    }
    return Mix_PlayChannel(kEffectChannel, cached->second.get(), 0) >= 0;
  }

 private:
  struct Format {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    bool operator==(const Format&) const = default;
  };

  bool started_ = false;
  bool deviceOpen_ = false;
  Format format_;
  QString tunePath_;  // the open tune's file, as found on disk
  MusicPtr tune_;     // none before it is loaded and after it was cut off
  std::map<QString, std::unique_ptr<Mix_Chunk, ChunkFree>> effects_;
};

}  // namespace platform

extern "C" __attribute__((visibility("default"))) platform::SoundMixer* kolvex_open_sound_mixer() {
  auto mixer = std::make_unique<platform::SdlMixer>();
  return mixer->started() ? mixer.release() : nullptr;
}
