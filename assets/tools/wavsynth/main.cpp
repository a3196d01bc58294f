// wavsynth: synthesises a short effect described as text (see EffectSource.h)
// into a 16-bit PCM WAV file.   Usage: wavsynth <effect.txt> <output.wav>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "EffectSource.h"
#include "Synthesis.h"
#include "WavFile.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: wavsynth <effect.txt> <output.wav>\n");
    return 2;
  }
  std::ifstream source(argv[1], std::ios::binary);
  if (!source) {
    std::fprintf(stderr, "%s: cannot read the file\n", argv[1]);
    return 1;
  }
  std::ostringstream text;
  text << source.rdbuf();
  try {
    const effect::Effect sound = effect::parseEffect(text.str());
    const std::vector<std::uint8_t> bytes = effect::wavFileBytes(effect::renderEffect(sound), sound.sampleRate);
    // Written beside the target and renamed over it, so a failed build never
    // leaves a half-written effect that looks up to date.
    const std::filesystem::path target(argv[2]);
    const std::filesystem::path partial = target.string() + ".part";
    {
      std::ofstream out(partial, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      if (!out.flush()) throw std::runtime_error("cannot write " + partial.string());
    }
    std::filesystem::rename(partial, target);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
    return 1;
  }
  return 0;
}
