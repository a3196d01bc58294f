// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialog as a teacher sees it: the pattern files named as such and
// every column of the file list readable in full.

#include "platform/QtDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QSettings>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace platform {
namespace {

struct FileListSeen {
  std::map<std::string, std::string> typeByName;
  bool sizeColumnShowsItsText = false;
  bool dateColumnShowsItsText = false;
};

// Whether column `column` of `list` is wide enough for each of its texts with
// the margins a cell keeps on both sides, so that none is cut to "132...tes".
bool columnShowsEveryText(const QTreeView& list, int column) {
  const int margins = 2 * (list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
  for (int row = 0; row < list.model()->rowCount(list.rootIndex()); ++row) {
    const QString text = list.model()->index(row, column, list.rootIndex()).data().toString();
    if (list.header()->sectionSize(column) < list.fontMetrics().horizontalAdvance(text) + margins) return false;
  }
  return true;
}

// Whether the list shows `expectedFiles` files with their details, which the
// dialog gathers in the background and lays out afterwards.
bool listedWithDetails(const QTreeView& list, int expectedFiles) {
  const QAbstractItemModel& files = *list.model();
  if (files.rowCount(list.rootIndex()) < expectedFiles) return false;
  for (int row = 0; row < files.rowCount(list.rootIndex()); ++row)
    if (files.index(row, 2, list.rootIndex()).data().toString().isEmpty()) return false;
  return true;
}

// Every 20 ms, shows the open file dialog's list (null while there is none) to
// `look`; once it answers true, or after a few seconds, cancels the dialog.
void watchFileListThenCancel(std::function<bool(QTreeView*)> look) {
  auto* poll = new QTimer(qApp);
  auto* started = new QElapsedTimer;
  started->start();
  QObject::connect(poll, &QTimer::timeout, [=] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    const bool seen = look(dialog ? dialog->findChild<QTreeView*>() : nullptr);
    if (!seen && started->elapsed() < 5000) return;
    poll->stop();
    poll->deleteLater();
    delete started;
    if (dialog) dialog->reject();
  });
  poll->start(20);
}

// Looks at the open file dialog's list once it holds `expectedFiles` files and
// its columns are as wide as their texts, or after a few seconds when they do
// not get so; then cancels the dialog.
void inspectFileListThenCancel(int expectedFiles, FileListSeen& seen) {
  watchFileListThenCancel([expectedFiles, &seen](QTreeView* list) {
    if (!list || !listedWithDetails(*list, expectedFiles)) return false;
    const QAbstractItemModel& files = *list->model();
    for (int row = 0; row < files.rowCount(list->rootIndex()); ++row)
      seen.typeByName[files.index(row, 0, list->rootIndex()).data().toString().toStdString()] =
          files.index(row, 2, list->rootIndex()).data().toString().toStdString();
    seen.sizeColumnShowsItsText = columnShowsEveryText(*list, 1);
    seen.dateColumnShowsItsText = columnShowsEveryText(*list, 3);
    return seen.sizeColumnShowsItsText && seen.dateColumnShowsItsText;
  });
}

void writeFile(const QString& path, qsizetype size) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(size, '\1'));
}

TEST(QtFileDialog, NamesPatternFilesAndShowsEveryColumnInFull) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  writeFile(folder.filePath(QStringLiteral("Herz.zrn")), 132);
  writeFile(folder.filePath(QStringLiteral("ALT.ZRN")), 132);
  writeFile(folder.filePath(QStringLiteral("Notiz.txt")), 5);

  QtDialogs dialogs;
  FileListSeen seen;
  inspectFileListThenCancel(3, seen);
  EXPECT_EQ(dialogs.openFile(FileDialogSetup{folder.path(), {}, {}, {}}), std::nullopt);

  ASSERT_EQ(seen.typeByName.size(), 3u) << "the dialog's list did not show the folder";
  EXPECT_EQ(seen.typeByName["Herz.zrn"], "Zahlenreihe");
  EXPECT_EQ(seen.typeByName["ALT.ZRN"], "Zahlenreihe");
  EXPECT_NE(seen.typeByName["Notiz.txt"], "Zahlenreihe");
  EXPECT_TRUE(seen.sizeColumnShowsItsText);
  EXPECT_TRUE(seen.dateColumnShowsItsText);
}

// What the file list shows in the size and date columns for `name`, once the
// dialog has gathered the file's details (or after a few seconds when it
// does not); then cancels the dialog.
struct FileDetailsSeen {
  QString size;
  QString date;
};
void inspectDetailsThenCancel(const QString& name, FileDetailsSeen& seen) {
  watchFileListThenCancel([name, &seen](QTreeView* list) {
    if (!list) return false;
    const QAbstractItemModel& files = *list->model();
    for (int row = 0; row < files.rowCount(list->rootIndex()); ++row) {
      if (files.index(row, 0, list->rootIndex()).data().toString() != name) continue;
      seen.size = files.index(row, 1, list->rootIndex()).data().toString();
      seen.date = files.index(row, 3, list->rootIndex()).data().toString();
    }
    return !seen.date.isEmpty();
  });
}

// A child at a machine that speaks English reads the file list in German all
// the same.
TEST(QtFileDialog, ShowsSizesAndDatesInGermanWhateverTheMachinesLanguage) {
  if (QLocale::system().language() == QLocale::German)
    GTEST_SKIP() << "the machine speaks German: run this test with LANG=C or LANG=en_US.UTF-8";
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString herz = folder.filePath(QStringLiteral("Herz.zrn"));
  writeFile(herz, 132);
  writeFile(folder.filePath(QStringLiteral("Groß.zrn")), 2500);
  {
    QFile file(herz);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 3, 5), QTime(14, 7)), QFileDevice::FileModificationTime));
  }

  QtDialogs dialogs;
  FileDetailsSeen small;
  inspectDetailsThenCancel(QStringLiteral("Herz.zrn"), small);
  EXPECT_EQ(dialogs.openFile(FileDialogSetup{folder.path(), {}, {}, {}}), std::nullopt);
  EXPECT_EQ(small.size, QStringLiteral("132 Bytes"));
  EXPECT_EQ(small.date, QStringLiteral("05.03.26 14:07"));

  FileDetailsSeen large;
  inspectDetailsThenCancel(QStringLiteral("Groß.zrn"), large);
  EXPECT_EQ(dialogs.saveFile(FileDialogSetup{folder.path(), {}, {}, {}}), std::nullopt);
  EXPECT_EQ(large.size, QStringLiteral("2,44 KiB")) << "the save dialog's";
}

// The game's filter: the patterns, and as a second choice every file, also
// one whose name has no dot.
TEST(QtFileDialog, OffersThePatternsAndAllFilesAsASecondChoice) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  for (const char* name : {"Herz.zrn", "Bild.png", "Notiz"}) writeFile(folder.filePath(QString::fromUtf8(name)), 5);

  QStringList filters;
  QStringList listedWithAll;
  auto* poll = new QTimer(qApp);
  auto* started = new QElapsedTimer;
  started->start();
  QObject::connect(poll, &QTimer::timeout, [&, poll, started] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    auto* list = dialog ? dialog->findChild<QTreeView*>() : nullptr;
    if (!list) return;
    if (filters.isEmpty()) {
      filters = dialog->nameFilters();
      dialog->selectNameFilter(filters.value(1));
    }
    listedWithAll.clear();
    for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
      listedWithAll << list->model()->index(row, 0, list->rootIndex()).data().toString();
    if (listedWithAll.size() < 3 && started->elapsed() < 5000) return;
    poll->stop();
    poll->deleteLater();
    delete started;
    dialog->reject();
  });
  poll->start(20);
  QtDialogs dialogs;
  EXPECT_EQ(dialogs.openFile(FileDialogSetup{folder.path(), {},
                                             QStringLiteral("Zahlenreihen (*.zrn)|*.zrn|Alle Dateien (*.*)|*.*"), {}}),
            std::nullopt);
  EXPECT_EQ(filters, (QStringList{"Zahlenreihen (*.zrn)", "Alle Dateien (*)"}));
  listedWithAll.sort();
  EXPECT_EQ(listedWithAll, (QStringList{"Bild.png", "Herz.zrn", "Notiz"}));
}

// What the side bar of the open file dialog shows once the dialog has looked
// at its folders: each entry's folder and name, in order.
struct SideBarEntry {
  QString folder;
  QString name;
  bool operator==(const SideBarEntry&) const = default;
};
void PrintTo(const SideBarEntry& entry, std::ostream* out) {
  *out << entry.folder.toStdString() << " \"" << entry.name.toStdString() << "\"";
}

// What a file dialog showed: its side bar, the folder it was in, the name in
// its name field and the folders of its "Look in" list.
struct DialogSeen {
  std::vector<SideBarEntry> sideBar;
  bool sideBarShowsEveryName = false;
  QString folder;
  QString name;
  QStringList history;
};

// Qt names the side bar's entries again whenever it has looked at their
// folders anew: the entries are looked at once that has happened (or after a
// few seconds when it does not), unless only the folders count.
void inspectSideBarThenCancel(int expectedFiles, DialogSeen& seen, bool untilQtRenamed = true) {
  auto* poll = new QTimer(qApp);
  auto* started = new QElapsedTimer;
  const auto renamedByQt = std::make_shared<bool>(false);
  started->start();
  QObject::connect(poll, &QTimer::timeout, [=, &seen] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    auto* list = dialog ? dialog->findChild<QTreeView*>() : nullptr;
    auto* sideBar = dialog ? dialog->findChild<QListView*>(QStringLiteral("sidebar")) : nullptr;
    if (sideBar && !sideBar->property("watched").toBool()) {
      sideBar->setProperty("watched", true);
      QObject::connect(sideBar->model(), &QAbstractItemModel::dataChanged, [renamedByQt] { *renamedByQt = true; });
    }
    const bool loaded = list && listedWithDetails(*list, expectedFiles) && (*renamedByQt || !untilQtRenamed);
    if (!loaded && started->elapsed() < 5000) return;
    if (sideBar) {
      const QAbstractItemModel& entries = *sideBar->model();
      for (int row = 0; row < entries.rowCount(); ++row) {
        const QModelIndex entry = entries.index(row, 0);
        seen.sideBar.push_back({entry.data(Qt::UserRole + 1).toUrl().toLocalFile(), entry.data().toString()});
      }
      seen.sideBarShowsEveryName = sideBar->viewport()->width() >= sideBar->sizeHintForColumn(0);
    }
    if (dialog) {
      seen.folder = dialog->directory().absolutePath();
      if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) seen.name = name->text();
      seen.history = dialog->history();
    }
    poll->stop();
    poll->deleteLater();
    delete started;
    if (dialog) dialog->reject();
  });
  poll->start(20);
}

TEST(QtFileDialog, PlacesLeadTheSideBarUnderTheirOwnNames) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString shipped = root.filePath(QStringLiteral("usr/share/games/kolvex/Reihen"));
  const QString own = root.filePath(QStringLiteral("home/.local/share/kolvex/Reihen"));
  ASSERT_TRUE(QDir().mkpath(shipped));
  ASSERT_TRUE(QDir().mkpath(own));
  writeFile(shipped + QStringLiteral("/Herz.zrn"), 132);

  QtDialogs dialogs;
  DialogSeen dialogSeen;
  inspectSideBarThenCancel(1, dialogSeen);
  FileDialogSetup setup{shipped, {}, {}, {}};
  const QString classFolder = root.filePath(QStringLiteral("Klasse"));
  ASSERT_TRUE(QDir().mkpath(classFolder));
  setup.places = {{shipped + QLatin1Char('/'), QStringLiteral("Muster des Spiels")},
                  {classFolder + QLatin1Char('/'), QStringLiteral("Muster der Klasse")},
                  {own + QLatin1Char('/'), QStringLiteral("Meine Muster")}};
  EXPECT_EQ(dialogs.openFile(setup), std::nullopt);

  const std::vector<SideBarEntry>& seen = dialogSeen.sideBar;
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen[0], (SideBarEntry{shipped, QStringLiteral("Muster des Spiels")}));
  EXPECT_EQ(seen[1], (SideBarEntry{classFolder, QStringLiteral("Muster der Klasse")}));
  EXPECT_EQ(seen[2], (SideBarEntry{own, QStringLiteral("Meine Muster")}));
  for (std::size_t i = 3; i < seen.size(); ++i)
    EXPECT_TRUE(seen[i].folder != shipped && seen[i].folder != own && seen[i].folder != classFolder)
        << "each place once";
  EXPECT_TRUE(dialogSeen.sideBarShowsEveryName) << "a name is cut short";
}

// Cancels the next file dialog as soon as it shows.
void cancelOnceShown() {
  auto* poll = new QTimer(qApp);
  QObject::connect(poll, &QTimer::timeout, [poll] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    poll->stop();
    poll->deleteLater();
    dialog->reject();
  });
  poll->start(20);
}

// Qt keeps the file dialogs' side bar and "Look in" list in the user's
// configuration, for every Qt program of the user's.
class QtFileDialogSettings : public testing::Test {
 protected:
  void SetUp() override { forget(); }
  void TearDown() override { forget(); }
  static void forget() {
    QSettings(QSettings::UserScope, QStringLiteral("QtProject")).remove(QStringLiteral("FileDialog"));
  }
  // The side bar Qt keeps, one folder a line.
  static std::string keptSideBar() {
    return QSettings(QSettings::UserScope, QStringLiteral("QtProject"))
        .value(QStringLiteral("FileDialog/shortcuts"))
        .toStringList()
        .join(QLatin1Char('\n'))
        .toStdString();
  }
};

// The install's "Reihen" may be among the user's entries already, kept there
// by an "Öffnen" of an earlier version.
TEST_F(QtFileDialogSettings, TheSaveDialogOffersNoFolderOfTheInstallAndTheUsersOwnEntriesStay) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString install = root.filePath(QStringLiteral("usr/share/games/kolvex"));
  const QString shipped = install + QStringLiteral("/Reihen");
  const QString own = root.filePath(QStringLiteral("home/.local/share/kolvex/Reihen"));
  const QString classFolder = root.filePath(QStringLiteral("Klasse"));
  for (const QString& folder : {shipped, own, classFolder}) ASSERT_TRUE(QDir().mkpath(folder));
  writeFile(shipped + QStringLiteral("/Herz.zrn"), 132);
  const QList<QUrl> usersUrls{QUrl::fromLocalFile(classFolder), QUrl::fromLocalFile(shipped)};
  {
    // Kept by Qt as it keeps any dialog's side bar and "Look in" list.
    QFileDialog earlier;
    earlier.setOption(QFileDialog::DontUseNativeDialog);
    earlier.setSidebarUrls(usersUrls);
    earlier.setHistory({shipped, classFolder});
  }
  const std::string usersEntries = QUrl::toStringList(usersUrls).join(QLatin1Char('\n')).toStdString();
  ASSERT_EQ(keptSideBar(), usersEntries);

  QtDialogs dialogs;
  FileDialogSetup open{shipped, {}, {}, {}};
  open.places = {{shipped + QLatin1Char('/'), QStringLiteral("Muster des Spiels")},
                 {own + QLatin1Char('/'), QStringLiteral("Meine Muster")}};
  cancelOnceShown();
  EXPECT_EQ(dialogs.openFile(open), std::nullopt);
  EXPECT_EQ(keptSideBar(), usersEntries) << "the places were kept as the user's own entries";

  // Proposed in the install, as after a save there was refused.
  FileDialogSetup save{own + QLatin1Char('/'), shipped + QStringLiteral("/Neu.zrn"), {}, QStringLiteral("zrn")};
  save.places = {{own + QLatin1Char('/'), QStringLiteral("Meine Muster")}};
  save.notOffered = {root.filePath(QStringLiteral("usr/games/")), install + QLatin1Char('/')};
  DialogSeen saving;
  inspectSideBarThenCancel(0, saving, false);
  EXPECT_EQ(dialogs.saveFile(save), std::nullopt);

  ASSERT_FALSE(saving.sideBar.empty());
  EXPECT_EQ(saving.sideBar[0], (SideBarEntry{own, QStringLiteral("Meine Muster")}));
  EXPECT_NE(std::find_if(saving.sideBar.begin(), saving.sideBar.end(),
                         [&](const SideBarEntry& entry) { return entry.folder == classFolder; }),
            saving.sideBar.end())
      << "the user's own entry is gone";
  for (const SideBarEntry& entry : saving.sideBar)
    EXPECT_FALSE(entry.folder.startsWith(install)) << entry.folder.toStdString() << " is offered";
  for (const QString& folder : saving.history)
    EXPECT_FALSE(folder.startsWith(install)) << folder.toStdString() << " is offered under \"Suchen in\"";
  EXPECT_EQ(saving.folder, own);
  EXPECT_EQ(saving.name, QStringLiteral("Neu.zrn"));
  EXPECT_EQ(keptSideBar(), usersEntries) << "the user's entries were not given back";
}

}  // namespace
}  // namespace platform
