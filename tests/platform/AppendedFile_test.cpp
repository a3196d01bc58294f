// SPDX-License-Identifier: GPL-3.0-or-later
// A file of lines that only grows: each entry arrives whole at its end, the
// lines before it stay as they were, and nothing but a regular file is
// written.

#include "platform/AppendedFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "tests/support/NonRegularFiles.h"
#include "tests/support/TestFiles.h"

using testing_support::contentOf;
using testing_support::makeSpecialFile;
using testing_support::SpecialFile;

namespace {

// Two different words, so the bytes read back show which of them was written, how often and in
// which order.
const QByteArray kOpening = "Kopf\n";
const QByteArray kEntry = "Zeile\n";

TEST(AppendedFile, AnEntryGoesOnALineOfItsOwnAtTheEndAndTheOpeningOnlyIntoAnEmptyFile) {
  struct Case {
    const char* name;
    const char* before;  // nullptr: no file
    const char* after;
  };
  // In the last row a break has to come before the entry: without it the file would end in
  // "fremdZeile", two lines run into one.
  const Case cases[] = {
      {"no file", nullptr, "Kopf\nZeile\n"},
      {"an empty file", "", "Kopf\nZeile\n"},
      {"a file with lines", "Kopf\nalt\n", "Kopf\nalt\nZeile\n"},
      {"a last line without its break", "fremd", "fremd\nZeile\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Protokoll.tsv"));
    // An empty string is still a non-null pointer, so the second case creates a file of no bytes
    // while the first leaves the path free.
    if (c.before) testing_support::writeFile(path, c.before);
    EXPECT_TRUE(platform::appendToFile(path, kOpening, kEntry));
    EXPECT_EQ(contentOf(path), QByteArray(c.after));
  }
}

TEST(AppendedFile, AnEntryTheDiskHasNoRoomForIsTakenBackWhole) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("Protokoll.tsv"));
  const QByteArray before = "Kopf\nalt\n";
  testing_support::writeFile(path, before);
  {
    // Room for half the entry.
    testing_support::FileSizeLimit limit(rlim_t(before.size() + 3));
    // The old lines take 9 bytes and the limit is 12, but the file with the entry needs 15, so
    // three bytes may land before the write fails. Without an active limit the append would have
    // room and the refusal expected below could not be tested.
    ASSERT_TRUE(limit.active());
    EXPECT_FALSE(platform::appendToFile(path, kOpening, kEntry));
  }
  EXPECT_EQ(contentOf(path), before);
  // And the next entry, with room again, follows the old lines directly.
  EXPECT_TRUE(platform::appendToFile(path, kOpening, kEntry));
  EXPECT_EQ(contentOf(path), before + kEntry);
}

TEST(AppendedFile, NothingButARegularFileIsWritten) {
  struct Case {
    const char* name;
    const char* file;  // in the temporary folder
    void (*make)(const QString& path);
  };
  const Case cases[] = {
      {"folder", "Protokoll.tsv", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }},
      {"pipe", "Protokoll.tsv", [](const QString& path) { makeSpecialFile(SpecialFile::Pipe, path); }},
      {"socket", "Protokoll.tsv", [](const QString& path) { makeSpecialFile(SpecialFile::Socket, path); }},
      {"device", "Protokoll.tsv", [](const QString& path) { makeSpecialFile(SpecialFile::EndlessDevice, path); }},
      {"in a folder that is not there", "weg/Protokoll.tsv", [](const QString&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QString::fromUtf8(c.file));
    c.make(path);
    // Opening a pipe for writing can wait until somebody reads from it. The breaker has to stand
    // before the append, so that such a wait ends in a failed expectation below instead of a test
    // that hangs.
    testing_support::PipeWaitBreaker breaker(path);
    EXPECT_FALSE(platform::appendToFile(path, kOpening, kEntry));
    EXPECT_FALSE(breaker.steppedIn()) << "the append waited on the pipe";
    // A refused append must not have put a regular file in place of what was there, nor created
    // one where nothing was.
    EXPECT_FALSE(QFileInfo(path).isFile());
  }
}

}  // namespace
