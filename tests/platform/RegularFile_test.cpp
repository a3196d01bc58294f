// SPDX-License-Identifier: GPL-3.0-or-later
// Only a regular file passes the guard, whether it is asked about by name (for
// a library that opens the file itself) or opened through it.

#include "platform/RegularFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <ostream>

#include "tests/support/NonRegularFiles.h"
#include "tests/support/TestFiles.h"

using testing_support::SpecialFile;

namespace {

// Makes one kind of file system entry per case, always under the same name, and checks that
// isRegularFile() and openRegularFile() give the same verdict on it. The maker runs first, then a
// PipeWaitBreaker is set on the path, and only then are the two functions asked, so an open that
// waits on a pipe is reported as a failure.
struct Kind {
  const char* name;
  // Makes the thing to be judged at `path`.
  void (*make)(const QString& path);
  bool regular;
};
void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }

class RegularFileGuard : public testing::TestWithParam<Kind> {};

TEST_P(RegularFileGuard, PassesOnlyARegularFile) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("Kolvex.ini"));
  // An ASSERT that fails inside a maker leaves only the maker; the checks below still run on
  // whatever is at the path.
  GetParam().make(path);
  testing_support::PipeWaitBreaker breaker(path);

  EXPECT_EQ(platform::isRegularFile(path), GetParam().regular);
  QFile file;
  EXPECT_EQ(platform::openRegularFile(file, path, QIODevice::ReadOnly), GetParam().regular);
  // A refusal must also leave the QFile closed, not merely return false.
  EXPECT_EQ(file.isOpen(), GetParam().regular);
  EXPECT_FALSE(breaker.steppedIn()) << "the open waited on the pipe";
}

// Links are judged by what they lead to: one to a regular file passes, one to a device does not.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RegularFileGuard,
    testing::Values(
        Kind{"RegularFile", [](const QString& path) { testing_support::writeFile(path, "Inhalt"); }, true},
        Kind{"EmptyFile", [](const QString& path) { testing_support::writeFile(path, {}); }, true},
        Kind{"LinkToARegularFile",
             [](const QString& path) {
               testing_support::writeFile(path + ".echt", "Inhalt");
               ASSERT_TRUE(QFile::link(path + ".echt", path));
             },
             true},
        Kind{"Nothing", [](const QString&) {}, false},
        Kind{"Folder", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }, false},
        Kind{"Pipe", [](const QString& path) { testing_support::makeSpecialFile(SpecialFile::Pipe, path); }, false},
        Kind{"Socket", [](const QString& path) { testing_support::makeSpecialFile(SpecialFile::Socket, path); }, false},
        Kind{"LinkToADevice",
             [](const QString& path) { testing_support::makeSpecialFile(SpecialFile::EndlessDevice, path); }, false}),
    [](const testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

}  // namespace
