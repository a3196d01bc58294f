// SPDX-License-Identifier: GPL-3.0-or-later
// tune2midi: compiles a tune written as notes (see TuneSource.h) into a
// standard MIDI file.   Usage: tune2midi <tune.txt> <output.mid>

#include <cstdio>

#include "MidiFile.h"
#include "TuneSource.h"
#include "assets/tools/common/ToolFiles.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: tune2midi <tune.txt> <output.mid>\n");
    return 2;
  }
  try {
    tools::writeFileReplacing(argv[2], tune::midiFileBytes(tune::parseTune(tools::readSourceFile(argv[1]))));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
    return 1;
  }
  return 0;
}
