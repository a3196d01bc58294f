// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/RecordingSound.h"

namespace testing_support {

// The old tune is forgotten before the search, so after a failed open() nothing is open: play()
// then records nothing and stop() throws.
void RecordingSound::open() {
  openTune_.clear();
  const QString found = platform::findFileIgnoringCase(fileName_);
  if (!QFileInfo(found).isFile()) throw platform::SoundError("Datei nicht gefunden");
  openTune_ = QFileInfo(found).fileName();
  // Recorded only after success; a failed open() leaves no event.
  events << QStringLiteral("open ") + openTune_;
}

void RecordingSound::play() {
  if (!openTune_.isEmpty()) events << QStringLiteral("play ") + openTune_;
}

void RecordingSound::stop() {
  if (openTune_.isEmpty()) throw platform::SoundError("Kein MCI-Gerät geöffnet");
  events << QStringLiteral("stop");
}

void RecordingSound::playEffect(const QString& path) {
  events << QStringLiteral("effect ") + QFileInfo(platform::findFileIgnoringCase(path)).fileName();
}

QStringList RecordingSound::tunesPlayed() const {
  QStringList out;
  // Cuts off the prefix of five characters: "play start.mid" gives "start.mid", while "open
  // start.mid" is passed over.
  for (const QString& event : events)
    if (event.startsWith(QLatin1String("play "))) out << event.mid(5);
  return out;
}

QStringList RecordingSound::effectsPlayed() const {
  QStringList out;
  for (const QString& event : events)
    if (event.startsWith(QLatin1String("effect "))) out << event.mid(7);
  return out;
}

}  // namespace testing_support
