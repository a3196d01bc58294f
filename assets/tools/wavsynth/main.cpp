// SPDX-License-Identifier: GPL-3.0-or-later
// wavsynth: synthesises a short effect described as text (see EffectSource.h)
// into a 16-bit PCM WAV file.   Usage: wavsynth <effect.txt> <output.wav>

#include <cstdio>

#include "EffectSource.h"
#include "Synthesis.h"
#include "WavFile.h"
#include "assets/tools/common/ToolFiles.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: wavsynth <effect.txt> <output.wav>\n");
    return 2;
  }
  try {
    const effect::Effect sound = effect::parseEffect(tools::readSourceFile(argv[1]));
    tools::writeFileReplacing(argv[2], effect::wavFileBytes(effect::renderEffect(sound), sound.sampleRate));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
    return 1;
  }
  return 0;
}
