// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures read ahead are the pictures on disk, handed out once; what was
// not read ahead fails as it would on disk.

#include "platform/PictureFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Bitmap.h"
#include "platform/speed/PicturesReadAhead.h"
#include "tests/support/NonRegularFiles.h"
#include "tests/support/TestFiles.h"

namespace platform {
namespace {

// A folder of the test's own, named `name`, holding a copy of the built pictures.
class PictureFolder {
 public:
  explicit PictureFolder(const QString& name = QStringLiteral("Bilder")) : path_(dir_.path() + '/' + name + '/') {
    QDir().mkpath(path_);
    const QDir built(testing_support::builtGameDir() + QStringLiteral("/Bilder"));
    for (const QString& picture : built.entryList(QDir::Files)) {
      QFile::copy(built.filePath(picture), path() + picture);
      names_ << picture;
    }
  }
  const QString& path() const { return path_; }
  const QStringList& names() const { return names_; }

 private:
  QTemporaryDir dir_;
  QString path_;
  QStringList names_;
};

// The message the game shows for the picture the program asked for.
QString failureFor(PictureFiles& pictures, const QString& path) {
  try {
    pictures.read(path);
  } catch (const PictureError& failure) { return QString::fromStdString(failure.what()); }
  return QStringLiteral("no failure");
}

// Program folders are named by people: the pictures must come from memory in
// a folder with spaces and umlauts as in any other.
class PicturesReadAheadIn : public testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(FolderNames, PicturesReadAheadIn, testing::Values("Bilder", "Spiele für Klasse 1ä"));

TEST_P(PicturesReadAheadIn, HandsOutEachPictureAsOnDiskOnceThenReadsTheFile) {
  PictureFolder folder(QString::fromUtf8(GetParam()));
  const QStringList names = folder.names().filter(QStringLiteral(".bmp"));
  ASSERT_GE(names.size(), 13);
  QMap<QString, QImage> onDisk;
  for (const QString& name : names) onDisk[name] = readPictureFile(folder.path() + name);

  PicturesReadAhead ahead(folder.path());
  // The first picture waits for the reading; then every file is replaced by
  // another picture, and the pictures read ahead must still come, asked for
  // in any case.
  const QString first = names.front();
  EXPECT_EQ(ahead.read(folder.path() + first), onDisk[first]);
  const QByteArray other = testing_support::contentOf(folder.path() + "ic_ok.bmp");
  for (const QString& name : names) testing_support::writeFile(folder.path() + name, other);
  for (const QString& name : names.mid(1)) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(ahead.read(folder.path() + name.toUpper()), onDisk[name]);
  }

  // Asked for again, a picture is read from its file.
  EXPECT_EQ(ahead.read(folder.path() + first), onDisk["ic_ok.bmp"]);
}

// Told scale 3, the reading thread reads the pictures made for it and no
// others: those come from memory, the plain ones from their files.
TEST(PicturesReadAhead, ReadsTheSetOfTheScaleItIsTold) {
  QTemporaryDir dir;
  const QString folder = dir.path() + QStringLiteral("/Bilder/");
  for (const char* sub : {"", "3x/"}) {
    QDir().mkpath(folder + sub);
    const QDir built(testing_support::builtGameDir() + QStringLiteral("/Bilder/") + sub);
    for (const QString& picture : built.entryList({QStringLiteral("*.bmp")}, QDir::Files))
      ASSERT_TRUE(QFile::copy(built.filePath(picture), folder + sub + picture));
  }
  const QImage onDisk = readPictureFile(folder + "3x/ic_ok.bmp");
  const QImage plainOnDisk = readPictureFile(folder + "ic_ok.bmp");

  PicturesReadAhead ahead(folder, [] { return 3; });
  EXPECT_EQ(ahead.held(), QDir(folder + "3x/").entryList({QStringLiteral("*.bmp")}, QDir::Files).size());
  // Gone from the disk, the picture of scale 3 still comes; the plain one is
  // read from its file, which now holds another.
  const QByteArray other = testing_support::contentOf(folder + "ic_open.bmp");
  testing_support::writeFile(folder + "3x/ic_ok.bmp", "");
  testing_support::writeFile(folder + "ic_ok.bmp", other);
  const QImage atScale = readPictureAtScale(folder, QStringLiteral("ic_ok.bmp"), 3, ahead);
  EXPECT_EQ(atScale, onDisk);
  EXPECT_EQ(atScale.devicePixelRatio(), 3.0);
  EXPECT_NE(ahead.read(folder + "ic_ok.bmp"), plainOnDisk);
}

TEST(PicturesReadAhead, APictureThatWasNotReadableFailsNamingThePathAskedFor) {
  PictureFolder folder;
  const QByteArray background = testing_support::contentOf(folder.path() + "background.bmp");
  testing_support::writeFile(folder.path() + "background.bmp", background.left(background.size() / 2));
  testing_support::writeFile(folder.path() + "msgscrn.bmp", "BM this is no bitmap");
  ASSERT_TRUE(QFile::remove(folder.path() + "ic_printer.bmp"));

  PicturesReadAhead ahead(folder.path());
  for (const char* name : {"background.bmp", "msgscrn.bmp", "ic_printer.bmp"}) {
    SCOPED_TRACE(name);
    const QString path = folder.path() + name;
    EXPECT_EQ(failureFor(ahead, path), "Bild fehlt oder ist beschädigt: " + path);
  }
  EXPECT_FALSE(ahead.read(folder.path() + "ic_open.bmp").isNull());

  // A picture folder that is not there: every picture fails by name.
  const QString missing = folder.path() + "fehlt/ic_ok.bmp";
  PicturesReadAhead nowhere(folder.path() + "fehlt/");
  EXPECT_EQ(failureFor(nowhere, missing), "Bild fehlt oder ist beschädigt: " + missing);
}

// A pipe by a picture's name would hold the reading thread, and the first
// frame waiting for it, for ever.
class PicturesReadAheadBeside : public testing::TestWithParam<testing_support::SpecialFile> {};

TEST_P(PicturesReadAheadBeside, APictureThatIsNoRegularFileFailsByNameAtOnce) {
  PictureFolder folder;
  const QString path = folder.path() + "ic_printer.bmp";
  ASSERT_TRUE(QFile::remove(path));
  testing_support::makeSpecialFile(GetParam(), path);
  const testing_support::PipeWaitBreaker breaker(path);

  PicturesReadAhead ahead(folder.path());
  EXPECT_FALSE(ahead.read(folder.path() + "ic_ok.bmp").isNull());
  EXPECT_EQ(failureFor(ahead, path), "Bild fehlt oder ist beschädigt: " + path);

  EXPECT_FALSE(breaker.steppedIn()) << "a reader waited on the pipe";
}

INSTANTIATE_TEST_SUITE_P(Kinds, PicturesReadAheadBeside,
                         testing::Values(testing_support::SpecialFile::Pipe, testing_support::SpecialFile::Socket),
                         [](const testing::TestParamInfo<testing_support::SpecialFile>& info) {
                           return std::string(testing_support::nameOf(info.param));
                         });

}  // namespace
}  // namespace platform
