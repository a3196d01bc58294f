// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own dialogs speak German while the game's language setup lives,
// whatever language the machine speaks, and the setup leaves no trace once
// gone.

#include "platform/GermanQtTexts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

TEST(GermanQtTexts, QtsDialogsNameTheKindsOfFilesInGermanWhileItLives) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QFileInfo note(folder.filePath(QStringLiteral("Notiz.txt")));
  {
    QFile file(note.filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Hallo\n");
  }
  const QFileInfo subfolder(folder.path());
  const QString noteBefore = QFileIconProvider().type(note);
  const QString folderBefore = QFileIconProvider().type(subfolder);
  const QLocale localeBefore;
  {
    const platform::GermanQtTexts german(*QCoreApplication::instance());
    EXPECT_EQ(QFileIconProvider().type(note).toStdString(), "Einfaches Textdokument");
    EXPECT_EQ(QFileIconProvider().type(subfolder).toStdString(), "Verzeichnis");
    EXPECT_EQ(QLocale().language(), QLocale::German);
  }
  EXPECT_EQ(QFileIconProvider().type(note), noteBefore);
  EXPECT_EQ(QFileIconProvider().type(subfolder), folderBefore);
  EXPECT_EQ(QLocale(), localeBefore);
}

}  // namespace
