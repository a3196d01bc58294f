// SPDX-License-Identifier: GPL-3.0-or-later
// The page the teacher looks at before printing it: the paper as it will
// come out of the printer, large enough to read, with the choice above it and
// the buttons under it.

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>
#include <vector>

#include "platform/PagePrinting.h"
#include "platform/QtDialogs.h"

namespace platform {

namespace {

// The margins a printer leaves, about: what the preview leaves white around
// the drawing, so that it shows as the paper will.
constexpr double kMarginMillimetres = 12.0;
// Letters of 3.7 mm come out at about 12 pixels: read at the screen's distance
// as on paper at arm's length.
constexpr double kPreviewDotsPerMillimetre = 3.3;

class PagePreview : public QWidget {
 public:
  PagePreview(const PageView& view, QWidget* parent) : QWidget(parent), view_(view), choice_(view.chosen) {
    const QSizeF paper = paperOf(QLocale()).size(QPageSize::Millimeter);
    setFixedSize(int(std::lround(paper.width() * kPreviewDotsPerMillimetre)),
                 int(std::lround(paper.height() * kPreviewDotsPerMillimetre)));
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

  void choose(int choice) {
    choice_ = choice;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const int margin = int(std::lround(kMarginMillimetres * kPreviewDotsPerMillimetre));
    painter.translate(margin, margin);
    const QSize area = size() - QSize(2 * margin, 2 * margin);
    if (view_.draw) view_.draw(painter, area, int(std::lround(kPreviewDotsPerMillimetre * 25.4)), choice_);
  }

 private:
  const PageView& view_;
  int choice_;
};

}  // namespace

std::optional<PageViewAnswer> QtDialogs::viewPage(const PageView& view) {
  aboutToShow();
  QDialog dialog(parent_);
  dialog.setWindowTitle(view.title);

  auto* choice = new QComboBox;
  choice->addItems(view.choices);
  choice->setCurrentIndex(view.chosen);
  auto* choiceRow = new QFormLayout;
  choiceRow->addRow(view.choiceLabel, choice);

  auto* preview = new PagePreview(view, nullptr);
  auto* scroll = new QScrollArea;
  scroll->setWidget(preview);
  scroll->setAlignment(Qt::AlignHCenter);
  scroll->setBackgroundRole(QPalette::Dark);
  QObject::connect(choice, &QComboBox::currentIndexChanged, preview, &PagePreview::choose);

  auto* buttons = new QDialogButtonBox;
  std::vector<QPushButton*> actions;
  for (const QString& action : view.actions) actions.push_back(buttons->addButton(action, QDialogButtonBox::ActionRole));
  buttons->addButton(QStringLiteral("Schließen"), QDialogButtonBox::RejectRole);
  std::optional<PageViewAnswer> answer;
  for (std::size_t i = 0; i < actions.size(); ++i) {
    QObject::connect(actions[i], &QPushButton::clicked, &dialog, [&answer, &dialog, choice, i] {
      answer = PageViewAnswer{int(i), choice->currentIndex()};
      dialog.accept();
    });
  }
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(choiceRow);
  layout->addWidget(scroll, 1);
  layout->addWidget(buttons);

  // The whole width of the page, and as much of its height as the screen has room for.
  const QScreen* screen = parent_ ? parent_->screen() : QGuiApplication::primaryScreen();
  const QSize room = screen ? screen->availableGeometry().size() : QSize(1024, 768);
  const int width = preview->width() + scroll->verticalScrollBar()->sizeHint().width() + 2 * scroll->frameWidth() +
                    layout->contentsMargins().left() + layout->contentsMargins().right();
  dialog.resize(std::min(width, room.width()), std::min(preview->height() + 160, room.height() - 60));
  choice->setFocus();
  dialog.exec();
  return answer;
}

}  // namespace platform
