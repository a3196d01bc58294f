// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sound device for tests that records what would have been heard.

#include <QFileInfo>
#include <QStringList>

#include "platform/FileNames.h"
#include "platform/Sound.h"

namespace testing_support {

class RecordingSound : public platform::Sound {
 public:
  // Events as "open start.mid", "play start.mid", "stop", "effect right.wav",
  // with file names as found on disk (case resolved), without folder.
  QStringList events;

  void setFileName(const QString& path) override { fileName_ = path; }
  QString fileName() const override { return fileName_; }
  void open() override;
  void play() override;
  void stop() override;
  void playEffect(const QString& path) override;

  bool hasOpenTune() const { return !openTune_.isEmpty(); }
  // The tunes started with play(), in order.
  QStringList tunesPlayed() const;
  QStringList effectsPlayed() const;

 private:
  QString fileName_;
  QString openTune_;
};

}  // namespace testing_support
