#include "platform/SdlSound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <map>

#include "platform/FileNames.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
// Samples per mixing buffer: about 23 ms at 44.1 kHz, so an effect follows
// its click without a noticeable delay.
constexpr int kBufferSamples = 1024;
// Effects share one mixer channel, so starting one cuts off the one before.
constexpr int kEffectChannel = 0;

// Texts of the failures the player may see; the failure report adds the period.
const char* const kNoTuneOpen = "Kein MCI-Gerät geöffnet";
const char* const kFileNotFound =
    "Die angegebene Datei wurde nicht gefunden. Stellen Sie sicher, dass Pfad und Dateiname richtig sind";
const char* const kCannotPlay = "Die angegebene Datei kann nicht wiedergegeben werden";

struct MusicFree {
  void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
struct ChunkFree {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

// SDL_mixer takes any file named .mid for MIDI and FluidSynth only reads it
// when it plays, so a file that is no MIDI file would open and stay silent.
bool startsAsMidiFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = file.read(12);
  return head.startsWith("MThd") || (head.startsWith("RIFF") && head.mid(8, 4) == "RMID");
}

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
class SdlSound::Mixer {
 public:
  Mixer() {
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
  }

  ~Mixer() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    openTune_.reset();
    unplayedTunes_.clear();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  bool isOpen() const { return open_; }

  // Closes the open tune, then opens the tune at `path` (a file that exists
  // as spelled). Returns false, with no tune open, when it cannot be played.
  bool openTune(const QString& path) {
    closeTune();
    openTune_ = takeUnplayedTune(path);
    if (openTune_) openPath_ = path;
    return openTune_ != nullptr;
  }

  // Silences the open tune and keeps it for the next open() of its file.
  void closeTune() {
    haltTune();
    if (openTune_) unplayedTunes_[openPath_] = std::move(openTune_);
    openPath_.clear();
  }

  // Plays the open tune once from its beginning.
  void playTune() {
    haltTune();
    if (!openTune_ && !openPath_.isEmpty()) openTune_ = takeUnplayedTune(openPath_);
    if (openTune_) Mix_PlayMusic(openTune_.get(), 0);
  }

  // A tune cut off midway is dropped: SDL_mixer's FluidSynth player would go
  // on from where it stopped instead of from the start, with the cut-off notes
  // still dying away. One that played to its end starts afresh, so it is kept.
  void haltTune() {
    const bool cutOff = Mix_PlayingMusic() != 0;
    Mix_HaltMusic();
    if (cutOff) openTune_.reset();
  }

  // False when the file cannot be played.
  bool playEffect(const QString& path) {
    auto cached = effects_.find(path);
    if (cached == effects_.end()) {
      Mix_Chunk* loaded = Mix_LoadWAV(QFile::encodeName(path).constData());
      if (loaded == nullptr) return false;
      cached = effects_.emplace(path, std::unique_ptr<Mix_Chunk, ChunkFree>(loaded)).first;
    }
    return Mix_PlayChannel(kEffectChannel, cached->second.get(), 0) >= 0;
  }

 private:
  using MusicPtr = std::unique_ptr<Mix_Music, MusicFree>;

  // A tune that has not played or has played to its end, loading it when
  // there is none: loading costs tens of milliseconds for the soundfont.
  MusicPtr takeUnplayedTune(const QString& path) {
    const auto kept = unplayedTunes_.find(path);
    if (kept == unplayedTunes_.end()) {
      MusicPtr loaded(Mix_LoadMUS(QFile::encodeName(path).constData()));
      if (loaded && Mix_GetMusicType(loaded.get()) == MUS_MID && !startsAsMidiFile(path)) loaded.reset();
      return loaded;
    }
    MusicPtr tune = std::move(kept->second);
    unplayedTunes_.erase(kept);
    return tune;
  }

  bool open_ = false;
  std::map<QString, MusicPtr> unplayedTunes_;  // by the path as found on disk
  MusicPtr openTune_;  // none after a failed open, or after being cut off midway
  QString openPath_;
  std::map<QString, std::unique_ptr<Mix_Chunk, ChunkFree>> effects_;
};

SdlSound::SdlSound() {
  auto mixer = std::make_unique<Mixer>();
  if (mixer->isOpen()) mixer_ = std::move(mixer);
}

SdlSound::~SdlSound() = default;

void SdlSound::setFileName(const QString& path) { fileName_ = path; }

QString SdlSound::fileName() const { return fileName_; }

void SdlSound::open() {
  tuneOpen_ = false;
  if (!mixer_) {
    tuneOpen_ = true;  // silently: without a device there is nothing to check against
    return;
  }
  mixer_->closeTune();
  const QString path = findFileIgnoringCase(fileName_);
  if (!QFileInfo(path).isFile()) throw SoundError(kFileNotFound);
  if (!mixer_->openTune(path)) throw SoundError(kCannotPlay);
  tuneOpen_ = true;
}

void SdlSound::play() {
  if (tuneOpen_ && mixer_) mixer_->playTune();
}

void SdlSound::stop() {
  if (!tuneOpen_) throw SoundError(kNoTuneOpen);
  if (mixer_) mixer_->haltTune();
}

void SdlSound::playEffect(const QString& path) {
  if (!mixer_) return;
  const QString found = findFileIgnoringCase(path);
  if (!mixer_->playEffect(found)) QApplication::beep();
}

bool SdlSound::hasDevice() const { return mixer_ != nullptr; }

}  // namespace platform
