// SPDX-License-Identifier: GPL-3.0-or-later
// What the user may do in a folder, found out by doing it, so that a folder
// read-only for a child is one for the test as well, even as root (see
// tests/support/OrdinaryUserFileAccess.h); and the file dialogs' places that
// are offered only where that allows.

#include "platform/FolderAccess.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Dialogs.h"
#include "tests/support/OrdinaryUserFileAccess.h"
#include "tests/support/ScriptedDialogs.h"

namespace {

using platform::FilePlace;
using testing_support::OrdinaryUserFileAccess;

enum class Kind { Missing, File, Folder };

struct Access {
  const char* name;
  Kind kind;
  mode_t permissions;  // for the user who owns it
  bool listed;
  bool writable;
};

const Access kAccesses[] = {
    {"a folder of the user's", Kind::Folder, 0755, true, true},
    {"a folder the user may only read", Kind::Folder, 0555, true, false},
    {"a folder the user may write into but not list", Kind::Folder, 0333, false, false},
    {"a locked folder", Kind::Folder, 0, false, false},
    {"no folder", Kind::Missing, 0, false, false},
    {"a file", Kind::File, 0644, false, false},
};

class FolderAccess : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root_.isValid());
    // Anyone may pass through the temporary folder to what lies in it.
    ASSERT_EQ(::chmod(QFile::encodeName(root_.path()).constData(), 0755), 0);
  }
  // A thing of `access`'s kind, its permissions set, named after its place in the table.
  QString make(const Access& access, int index) {
    const QString path = root_.path() + QStringLiteral("/%1").arg(index);
    switch (access.kind) {
      case Kind::Missing: return path;
      case Kind::File: {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        break;
      }
      case Kind::Folder: EXPECT_TRUE(QDir().mkdir(path)); break;
    }
    OrdinaryUserFileAccess::handOver(path, access.permissions);
    return path;
  }
  QTemporaryDir root_;
};

TEST_F(FolderAccess, IsWhatTheUserCanDoThereAndTheLookLeavesNothingBehind) {
  int index = 0;
  for (const Access& access : kAccesses) {
    const QString path = make(access, index++);
    {
      const OrdinaryUserFileAccess asTheUser;
      EXPECT_EQ(platform::mayListFolder(path), access.listed) << access.name;
      EXPECT_EQ(platform::mayWriteIntoFolder(path), access.writable) << access.name;
      EXPECT_EQ(platform::mayWriteIntoFolder(path + QLatin1Char('/')), access.writable) << access.name << ", with '/'";
    }
    if (access.kind == Kind::Folder) {
      EXPECT_EQ(QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{})
          << access.name;
    }
  }
  EXPECT_FALSE(platform::mayListFolder(QString()));
  EXPECT_FALSE(platform::mayWriteIntoFolder(QString()));
}

// Each place is looked at when its dialog opens, not when it was set up: a
// share mounted later is there, one gone since is not.
TEST_F(FolderAccess, AFileDialogGetsThePlacesOfferedWhenItOpens) {
  const QString readOnly = make(kAccesses[1], 1);
  const QString writable = make(kAccesses[0], 0);
  const QString later = root_.path() + QStringLiteral("/später");
  platform::SaveDialog save;
  save.Places = {{later, "Immer", FilePlace::Offered::Always},
                 {later, "Später da", FilePlace::Offered::WhereListed},
                 {readOnly, "Nur lesen", FilePlace::Offered::WhereListed},
                 {readOnly, "Nur lesen, schreiben?", FilePlace::Offered::WhereWritable},
                 {writable, "Schreiben", FilePlace::Offered::WhereWritable}};
  testing_support::ScriptedDialogs dialogs;
  const auto labelsOffered = [&] {
    const OrdinaryUserFileAccess asTheUser;
    EXPECT_FALSE(save.Execute(dialogs));
    QStringList labels;
    for (const FilePlace& place : dialogs.shown.back().places) labels << place.label;
    return labels;
  };
  EXPECT_EQ(labelsOffered(), (QStringList{"Immer", "Nur lesen", "Schreiben"}));
  ASSERT_TRUE(QDir().mkdir(later));
  EXPECT_EQ(labelsOffered(), (QStringList{"Immer", "Später da", "Nur lesen", "Schreiben"}));
  EXPECT_EQ(save.Places.size(), 5u) << "the dialog's own setup is kept for the next time";
}

}  // namespace
