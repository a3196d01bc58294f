// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtDialogs.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QListView>
#include <QLocale>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeView>
#include <QUrl>
#include <algorithm>

#include "platform/PagePrinting.h"
#include "platform/QuestionBox.h"

namespace platform {

namespace {

QString lineBreaks(QString text) { return text.replace(QLatin1Char('\r'), QLatin1Char('\n')); }

// "Zahlenreihen (*.zrn)|*.zrn|Alle Dateien (*.*)|*.*" -> Qt's name filters,
// "Zahlenreihen (*.zrn)" and "Alle Dateien (*)". Qt takes the patterns from
// the parentheses, so they are written there from the patterns part; and
// "*.*" means every file, which Qt would take for those with a dot only.
QStringList nameFilters(const QString& filter) {
  QStringList out;
  const QStringList parts = filter.split(QLatin1Char('|'));
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& pattern : patterns)
      if (pattern.trimmed() == QLatin1String("*.*")) pattern = QStringLiteral("*");
    const qsizetype bracket = parts[i].indexOf(QLatin1Char('('));
    const QString description = (bracket < 0 ? parts[i] : parts[i].left(bracket)).trimmed();
    out << QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' ')));
  }
  return out;
}

// Names the pattern files in the dialog's type column. The system knows
// nothing of the game's files and would call them "unbekannt", or guess from
// their bytes that they are some kind of picture.
class PatternFileTypes : public QFileIconProvider {
 public:
  QString type(const QFileInfo& info) const override {
    if (info.isFile() && info.suffix().compare(QStringLiteral("zrn"), Qt::CaseInsensitive) == 0)
      return QStringLiteral("Zahlenreihe");
    return QFileIconProvider::type(info);
  }
};

// The file list's sizes and dates in German, whatever language the machine
// speaks: Qt's list takes them from the system's locale, and a child at a
// machine set up in English would read "132 bytes" and "12/18/26 8:19 AM".
class GermanFileDetails : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!files || role != Qt::DisplayRole || !index.isValid()) return QIdentityProxyModel::data(index, role);
    const QModelIndex file = mapToSource(index);
    switch (index.column()) {
      case kSizeColumn: return files->isDir(file) ? QString() : german_.formattedDataSize(files->size(file));
      case kDateColumn: return german_.toString(files->lastModified(file), QLocale::ShortFormat);
      default: return QIdentityProxyModel::data(index, role);
    }
  }

 private:
  // The columns of Qt's file list: name, size, type, date.
  static constexpr int kSizeColumn = 1;
  static constexpr int kDateColumn = 3;
  const QLocale german_{QLocale::German, QLocale::Germany};
};

// The dialog's list of files: the name takes the room the other columns leave,
// and size, type and date are shown in full ("132 Bytes", not "132...tes").
void fitFileListColumns(QFileDialog& dialog) {
  // The detail view, by the name Qt gives it (the side bar is a list view).
  auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!list) return;
  QHeaderView* header = list->header();
  if (header->count() < 4) return;
  header->setStretchLastSection(false);
  header->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int column = 1; column < 4; ++column) header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

// Where Qt's side bar keeps an entry's folder (QUrlModel::UrlRole, the same since Qt 4.4).
constexpr int kSideBarUrlRole = Qt::UserRole + 1;

// The folder as the file system resolves it (links, ".."), with a trailing
// '/'; one that is not there resolves to nothing.
QString resolvedFolder(const QString& folder) {
  const QString resolved = QFileInfo(folder).canonicalFilePath();
  return resolved.isEmpty() || resolved.endsWith(QLatin1Char('/')) ? resolved : resolved + QLatin1Char('/');
}

// Whether `folder` is one of `folders` or lies inside one.
bool liesIn(const QString& folder, const QStringList& folders) {
  const QString resolved = resolvedFolder(folder);
  if (resolved.isEmpty()) return false;
  return std::any_of(folders.begin(), folders.end(), [&resolved](const QString& outer) {
    const QString resolvedOuter = resolvedFolder(outer);
    return !resolvedOuter.isEmpty() && resolved.startsWith(resolvedOuter);
  });
}

bool offered(const QUrl& url, const QStringList& notOffered) {
  return !url.isLocalFile() || !liesIn(url.toLocalFile(), notOffered);
}

// The side bar of one dialog. The places go in front, and the rest stays as
// Qt keeps it for the user (its own entries and any folder dragged there,
// such as a class's shared folder), less the folders not offered. Qt names
// an entry after its folder, and both pattern folders are called "Reihen":
// each place gets its own name, given again whenever Qt renames it (when it
// has looked at the folder anew).
//
// Qt writes the side bar into the user's configuration when the dialog goes,
// and every Qt program's dialog shows it from then on, where the install's
// "Reihen" would stand unnamed and the save dialog would offer it again.
// What is written is the user's own side bar: without the places, with the
// entries not offered here.
class SideBar {
 public:
  SideBar(QFileDialog& dialog, const FileDialogSetup& setup) : dialog_(dialog) {
    if (setup.places.empty() && setup.notOffered.isEmpty()) return;
    changed_ = true;
    users_ = dialog.sidebarUrls();
    QList<QUrl> urls;
    for (const FilePlace& place : setup.places) {
      const QUrl url = QUrl::fromLocalFile(QDir::cleanPath(place.folder));
      urls << url;
      if (!users_.contains(url)) placesOnly_ << url;
    }
    for (const QUrl& url : users_) {
      if (!offered(url, setup.notOffered))
        hidden_ << url;
      else if (!urls.contains(url))
        urls << url;
    }
    dialog.setSidebarUrls(urls);
    name(setup.places);
  }

  // Before the dialog goes: the user's entries in their order, with any the
  // user added or took away meanwhile, for Qt to keep.
  void giveBack() {
    if (!changed_) return;
    const QList<QUrl> shown = dialog_.sidebarUrls();
    QList<QUrl> users;
    for (const QUrl& url : users_)
      if (shown.contains(url) || hidden_.contains(url)) users << url;
    for (const QUrl& url : shown)
      if (!users_.contains(url) && !placesOnly_.contains(url)) users << url;
    dialog_.setSidebarUrls(users);
  }

 private:
  void name(const std::vector<FilePlace>& places) {
    auto* sideBar = dialog_.findChild<QListView*>(QStringLiteral("sidebar"));
    QAbstractItemModel* entries = sideBar ? sideBar->model() : nullptr;
    if (!entries || places.empty()) return;
    const auto name = [entries, places] {
      for (int row = 0; row < entries->rowCount(); ++row) {
        const QModelIndex entry = entries->index(row, 0);
        const QString folder = entry.data(kSideBarUrlRole).toUrl().toLocalFile();
        for (const FilePlace& place : places)
          if (folder == QDir::cleanPath(place.folder) && entry.data().toString() != place.label)
            entries->setData(entry, place.label);
      }
    };
    name();
    QObject::connect(entries, &QAbstractItemModel::dataChanged, &dialog_, name);
    QObject::connect(entries, &QAbstractItemModel::rowsInserted, &dialog_, name);
    // Each name in full: "Muster der Klasse" is wider than Qt's side bar,
    // which would show "Muster der Klas...".
    sideBar->setMinimumWidth(sideBar->sizeHintForColumn(0) + 2 * sideBar->frameWidth() +
                             sideBar->verticalScrollBar()->sizeHint().width());
  }

  QFileDialog& dialog_;
  bool changed_ = false;
  QList<QUrl> users_;       // as Qt kept them for the user
  QList<QUrl> placesOnly_;  // the places that are no entries of the user's
  QList<QUrl> hidden_;      // the user's entries not offered here
};

// The "Look in" list: the folders visited before, less those not offered.
void leaveOutOfHistory(QFileDialog& dialog, const QStringList& notOffered) {
  if (notOffered.isEmpty()) return;
  QStringList history = dialog.history();
  history.removeIf([&notOffered](const QString& folder) { return liesIn(folder, notOffered); });
  dialog.setHistory(history);
}

// A proposed file in a folder not offered is proposed by its name alone, in
// the folder the dialog starts in.
QString proposedFile(const FileDialogSetup& setup) {
  const QFileInfo proposed(setup.fileName);
  if (proposed.isAbsolute() && liesIn(proposed.absolutePath(), setup.notOffered)) return proposed.fileName();
  return setup.fileName;
}

std::optional<QString> runFileDialog(QWidget* parent, const FileDialogSetup& setup, bool saving) {
  PatternFileTypes fileTypes;  // outlives the dialog that uses it
  QFileDialog dialog(parent, saving ? QStringLiteral("Speichern unter") : QStringLiteral("Öffnen"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setProxyModel(new GermanFileDetails(&dialog));
  dialog.setIconProvider(&fileTypes);
  dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // The game asks its own overwrite question and reports a missing file itself.
  dialog.setFileMode(QFileDialog::AnyFile);
  if (saving) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (!setup.initialDir.isEmpty()) dialog.setDirectory(setup.initialDir);
  if (!setup.filter.isEmpty()) dialog.setNameFilters(nameFilters(setup.filter));
  if (!setup.defaultExt.isEmpty()) dialog.setDefaultSuffix(setup.defaultExt);
  if (!setup.fileName.isEmpty()) dialog.selectFile(proposedFile(setup));
  SideBar sideBar(dialog, setup);
  leaveOutOfHistory(dialog, setup.notOffered);
  fitFileListColumns(dialog);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  sideBar.giveBack();
  if (!accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.first();
}

QString titleOf(MsgDlgType type) {
  switch (type) {
    case MsgDlgType::Warning: return QStringLiteral("Warnung");
    case MsgDlgType::Error: return QStringLiteral("Fehler");
    case MsgDlgType::Information: return QStringLiteral("Information");
    case MsgDlgType::Confirmation: return QStringLiteral("Bestätigen");
  }
  return {};
}

QMessageBox::Icon iconOf(MsgDlgType type) {
  switch (type) {
    case MsgDlgType::Warning: return QMessageBox::Warning;
    case MsgDlgType::Error: return QMessageBox::Critical;
    case MsgDlgType::Information: return QMessageBox::Information;
    case MsgDlgType::Confirmation: return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

struct ButtonText {
  MsgDlgBtn button;
  const char* text;
  ModalResult result;
};

constexpr ButtonText kButtons[] = {
    {MsgDlgBtn::Yes, "&Ja", ModalResult::Yes},
    {MsgDlgBtn::No, "&Nein", ModalResult::No},
    {MsgDlgBtn::OK, "OK", ModalResult::OK},
    {MsgDlgBtn::Cancel, "Abbrechen", ModalResult::Cancel},
    {MsgDlgBtn::Abort, "&Abbrechen", ModalResult::Abort},
    {MsgDlgBtn::Retry, "&Wiederholen", ModalResult::Retry},
    {MsgDlgBtn::Ignore, "&Ignorieren", ModalResult::Ignore},
    {MsgDlgBtn::Help, "&Hilfe", ModalResult::None},
};

const ButtonText& textOf(MsgDlgBtn button) {
  for (const ButtonText& entry : kButtons)
    if (entry.button == button) return entry;
  return kButtons[2];
}

bool contains(const MsgDlgButtons& buttons, MsgDlgBtn wanted) {
  return std::find(buttons.begin(), buttons.end(), wanted) != buttons.end();
}

// A question closed without a button was not answered: it gets the answer of
// its "Abbrechen" button, or Cancel where it has none. Never OK, Yes or No:
// closing "Soll ich sie überschreiben?" must not overwrite the file.
ModalResult answerWhenClosed(const MsgDlgButtons& buttons) {
  for (MsgDlgBtn takeBack : {MsgDlgBtn::Cancel, MsgDlgBtn::Abort})
    if (contains(buttons, takeBack)) return textOf(takeBack).result;
  return ModalResult::Cancel;
}

}  // namespace

QString applicationTitle() { return QStringLiteral("Kolvex"); }

std::optional<QString> QtDialogs::openFile(const FileDialogSetup& setup) {
  aboutToShow();
  return runFileDialog(parent_, setup, false);
}

std::optional<QString> QtDialogs::saveFile(const FileDialogSetup& setup) {
  aboutToShow();
  return runFileDialog(parent_, setup, true);
}

std::optional<TColor> QtDialogs::chooseColor(TColor initial) {
  aboutToShow();
  const QColor chosen =
      QColorDialog::getColor(toQColor(initial), parent_, QStringLiteral("Farbe"), QColorDialog::DontUseNativeDialog);
  if (!chosen.isValid()) return std::nullopt;
  return fromQColor(chosen);
}

// The help context would name a page of a help file; there is none beside the
// program, so "&Hilfe" shows the text the caller gave in a box of its own.
ModalResult QtDialogs::messageDlg(const QString& text, MsgDlgType type, const MsgDlgButtons& buttons,
                                  int /*helpContext*/, const QString& helpText, EscapeKey escape) {
  aboutToShow();
  QuestionBox box(iconOf(type), titleOf(type), lineBreaks(text), QMessageBox::NoButton, parent_);
  QPushButton* help = nullptr;
  std::vector<std::pair<QPushButton*, ModalResult>> results;
  for (MsgDlgBtn button : buttons) {
    const ButtonText& entry = textOf(button);
    const auto role = button == MsgDlgBtn::Help ? QMessageBox::HelpRole : QMessageBox::AcceptRole;
    QPushButton* pushButton = box.addButton(QString::fromUtf8(entry.text), role);
    if (button == MsgDlgBtn::Help) help = pushButton;
    if (button == MsgDlgBtn::OK && escape == EscapeKey::PressesOK) box.setEscapeButton(pushButton);
    results.emplace_back(pushButton, entry.result);
  }
  if (!results.empty()) box.setDefaultButton(results.front().first);
  const ModalResult whenClosed = answerWhenClosed(buttons);
  for (;;) {
    box.exec();
    if (box.closedWithoutAnswer()) return whenClosed;
    QAbstractButton* clicked = box.clickedButton();
    if (help && clicked == help) {
      QMessageBox::information(&box, QStringLiteral("Hilfe"),
                               helpText.isEmpty() ? QStringLiteral("Keine Hilfe vorhanden.") : helpText);
      continue;
    }
    for (const auto& [pushButton, result] : results)
      if (clicked == pushButton) return result;
    return whenClosed;
  }
}

void QtDialogs::showMessage(const QString& text) {
  aboutToShow();
  QMessageBox box(QMessageBox::NoIcon, applicationTitle(), lineBreaks(text), QMessageBox::NoButton, parent_);
  box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.exec();
}

// The answers are buttons; "Abbrechen", Escape and closing all take the
// question back.
std::optional<ChoiceAnswer> QtDialogs::askChoice(const ChoiceQuestion& question) {
  aboutToShow();
  QuestionBox box(QMessageBox::Question, question.title, lineBreaks(question.text), QMessageBox::NoButton, parent_);
  std::vector<QPushButton*> answers;
  for (const QString& answer : question.answers) answers.push_back(box.addButton(answer, QMessageBox::AcceptRole));
  QPushButton* cancel = box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
  if (question.proposed >= 0 && std::size_t(question.proposed) < answers.size())
    box.setDefaultButton(answers[std::size_t(question.proposed)]);
  auto* option = new QCheckBox(question.option);  // the box owns it
  option->setChecked(question.optionTicked);
  box.setCheckBox(option);
  box.exec();
  if (box.closedWithoutAnswer() || box.clickedButton() == cancel) return std::nullopt;
  for (std::size_t i = 0; i < answers.size(); ++i)
    if (box.clickedButton() == answers[i]) return ChoiceAnswer{int(i), option->isChecked()};
  return std::nullopt;
}

// Qt's own print dialog, German where Qt's translations are installed. A
// system without a printer of its own is offered a PDF file, on the paper of
// the user's locale; a printer brings its own paper.
bool QtDialogs::print(int pageCount, const DrawPage& draw) {
  aboutToShow();
  QPrinter printer(QPrinter::HighResolution);
  // The machine's paper: the game's default locale is German for the texts.
  if (QPrinterInfo::defaultPrinter().isNull()) printer.setPageSize(paperOf(QLocale::system()));
  QPrintDialog dialog(&printer, parent_);
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                    QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize);
  dialog.setMinMax(1, pageCount);
  if (dialog.exec() != QDialog::Accepted) return false;
  printPages(printer, pageCount, draw);
  return true;
}

}  // namespace platform
