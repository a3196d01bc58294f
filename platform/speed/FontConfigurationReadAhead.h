// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fontconfig reads its configuration (some fifty XML files and the font
// caches) the first time a font is asked for, which is the first caption of
// the start screen, so the first frame would wait for it. Started at the
// program's start, a thread of its own does that while Qt connects to the display.
// Fontconfig keeps one configuration per process, which Qt then finds ready,
// and sets it up safely from any thread.

#include <future>

namespace platform {

class FontConfigurationReadAhead {
 public:
  FontConfigurationReadAhead();

 private:
  std::future<void> reading_;  // its destructor waits for the thread
};

}  // namespace platform
