#include "platform/QtDialogs.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QHeaderView>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>
#include <QUrl>
#include <algorithm>

#include "platform/QuestionBox.h"

namespace platform {

namespace {

QString lineBreaks(QString text) { return text.replace(QLatin1Char('\r'), QLatin1Char('\n')); }

// "Zahlenreihen (*.zrn)|*.zrn|Alle Dateien (*.*)|*.*" -> Qt's name filters.
QStringList nameFilters(const QString& filter) {
  QStringList out;
  const QStringList parts = filter.split(QLatin1Char('|'));
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i];
    const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
    if (!description.contains(QLatin1Char('('))) description += QStringLiteral(" (%1)").arg(patterns);
    out << description;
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

// The places go in front of the side bar, and the rest stays as Qt keeps it
// for the user (its own entries and any folder dragged there, such as a
// class's shared folder). Qt names an entry after its folder, and both
// pattern folders are called "Reihen": each place gets its own name, given
// again whenever Qt renames it (when it has looked at the folder anew).
void showPlaces(QFileDialog& dialog, const std::vector<FilePlace>& places) {
  if (places.empty()) return;
  QList<QUrl> urls;
  for (const FilePlace& place : places) urls << QUrl::fromLocalFile(QDir::cleanPath(place.folder));
  for (const QUrl& url : dialog.sidebarUrls())
    if (!urls.contains(url)) urls << url;
  dialog.setSidebarUrls(urls);
  auto* sideBar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
  QAbstractItemModel* entries = sideBar ? sideBar->model() : nullptr;
  if (!entries) return;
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
  QObject::connect(entries, &QAbstractItemModel::dataChanged, &dialog, name);
  QObject::connect(entries, &QAbstractItemModel::rowsInserted, &dialog, name);
}

std::optional<QString> runFileDialog(QWidget* parent, const FileDialogSetup& setup, bool saving) {
  PatternFileTypes fileTypes;  // outlives the dialog that uses it
  QFileDialog dialog(parent, saving ? QStringLiteral("Speichern unter") : QStringLiteral("Öffnen"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setIconProvider(&fileTypes);
  dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // The game asks its own overwrite question and reports a missing file itself.
  dialog.setFileMode(QFileDialog::AnyFile);
  if (saving) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (!setup.initialDir.isEmpty()) dialog.setDirectory(setup.initialDir);
  if (!setup.filter.isEmpty()) dialog.setNameFilters(nameFilters(setup.filter));
  if (!setup.defaultExt.isEmpty()) dialog.setDefaultSuffix(setup.defaultExt);
  if (!setup.fileName.isEmpty()) dialog.selectFile(setup.fileName);
  showPlaces(dialog, setup.places);
  fitFileListColumns(dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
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

}  // namespace platform
