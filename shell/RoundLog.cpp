// SPDX-License-Identifier: GPL-3.0-or-later
// The round log: every round the child played gets one line when it ends,
// for the teacher to read later.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <span>

#include "core/RoundRecord.h"
#include "platform/AppendedFile.h"
#include "platform/FileReplacement.h"
#include "platform/RegularFile.h"
#include "shell/TForm1.h"

namespace shell {

// The log is the teacher's, not the child's: a log that cannot be written (a
// full disk, a folder the user may not write) costs the round nothing, no
// message and no wait, and the round's line is lost.
void TForm1::logEndingRound() {
  const std::optional<core::RoundRecord> record = core::takeEndingRound(game_, QDateTime::currentDateTime());
  if (!record || folders_.roundLog.isEmpty()) return;
  if (folders_.layout == Layout::System) QDir().mkpath(QFileInfo(folders_.roundLog).absolutePath());
  platform::appendToFile(folders_.roundLog, (core::roundLogHeader() + QLatin1Char('\n')).toUtf8(),
                         (core::roundLogLine(*record) + QLatin1Char('\n')).toUtf8());
}

// Once per start, and only for a log that may be too long by its size: a
// school year of rounds is read in no time, but every start is not worth it.
// The new log replaces the old one whole or not at all.
void TForm1::KeepTheLogsRecentRounds() {
  const QFileInfo log(folders_.roundLog);
  if (folders_.roundLog.isEmpty() || log.size() < (core::kRoundsKept + 1) * core::kShortestRoundLine) return;
  QFile file;
  if (!platform::openRegularFile(file, folders_.roundLog, QIODevice::ReadOnly)) return;
  const std::optional<QString> bounded = core::logWithRecentRounds(QString::fromUtf8(file.readAll()));
  file.close();
  if (!bounded) return;
  const QByteArray bytes = bounded->toUtf8();
  platform::replaceFile(folders_.roundLog, std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                                     std::size_t(bytes.size())));
}

}  // namespace shell
