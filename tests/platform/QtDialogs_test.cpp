// The file dialog as a teacher sees it: the pattern files named as such and
// every column of the file list readable in full.

#include "platform/QtDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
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

// Looks at the open file dialog's list once it holds `expectedFiles` files and
// its columns are as wide as their texts, or after a few seconds when they do
// not get so; then cancels the dialog.
void inspectFileListThenCancel(int expectedFiles, FileListSeen& seen) {
  auto* poll = new QTimer(qApp);
  auto* started = new QElapsedTimer;
  started->start();
  QObject::connect(poll, &QTimer::timeout, [=, &seen] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    auto* list = dialog ? dialog->findChild<QTreeView*>() : nullptr;
    const bool loaded = list && listedWithDetails(*list, expectedFiles);
    const bool settled = loaded && columnShowsEveryText(*list, 1) && columnShowsEveryText(*list, 3);
    if (!settled && started->elapsed() < 5000) return;
    if (loaded) {
      const QAbstractItemModel& files = *list->model();
      for (int row = 0; row < files.rowCount(list->rootIndex()); ++row)
        seen.typeByName[files.index(row, 0, list->rootIndex()).data().toString().toStdString()] =
            files.index(row, 2, list->rootIndex()).data().toString().toStdString();
      seen.sizeColumnShowsItsText = columnShowsEveryText(*list, 1);
      seen.dateColumnShowsItsText = columnShowsEveryText(*list, 3);
    }
    poll->stop();
    poll->deleteLater();
    delete started;
    if (dialog) dialog->reject();
  });
  poll->start(20);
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

// Qt names the side bar's entries again whenever it has looked at their
// folders anew: the entries are looked at once that has happened (or after a
// few seconds when it does not).
void inspectSideBarThenCancel(int expectedFiles, std::vector<SideBarEntry>& seen) {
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
    const bool loaded = list && listedWithDetails(*list, expectedFiles) && *renamedByQt;
    if (!loaded && started->elapsed() < 5000) return;
    if (sideBar) {
      const QAbstractItemModel& entries = *sideBar->model();
      for (int row = 0; row < entries.rowCount(); ++row) {
        const QModelIndex entry = entries.index(row, 0);
        seen.push_back({entry.data(Qt::UserRole + 1).toUrl().toLocalFile(), entry.data().toString()});
      }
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
  std::vector<SideBarEntry> seen;
  inspectSideBarThenCancel(1, seen);
  FileDialogSetup setup{shipped, {}, {}, {}};
  setup.places = {{shipped + QLatin1Char('/'), QStringLiteral("Muster des Spiels")},
                  {own + QLatin1Char('/'), QStringLiteral("Meine Muster")}};
  EXPECT_EQ(dialogs.openFile(setup), std::nullopt);

  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(seen[0], (SideBarEntry{shipped, QStringLiteral("Muster des Spiels")}));
  EXPECT_EQ(seen[1], (SideBarEntry{own, QStringLiteral("Meine Muster")}));
  for (std::size_t i = 2; i < seen.size(); ++i)
    EXPECT_TRUE(seen[i].folder != shipped && seen[i].folder != own) << "each place once";
}

}  // namespace
}  // namespace platform
