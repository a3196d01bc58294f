// SPDX-License-Identifier: GPL-3.0-or-later
// The real page view, as a teacher uses it: the page is drawn for the period
// shown, drawn anew when another is chosen, and a button answers with the
// period then chosen; closed in any way it answers nothing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QWindow>
#include <QtTest/QTest>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "platform/QtDialogs.h"
#include "tests/support/ModalDialog.h"

namespace platform {
namespace {

// Plays the user inside a modal dialog while viewPage() has not yet returned. The painter given to
// the view adds each choice it draws to a set, and the callback polls that set before it acts, so
// a click comes after the drawing it depends on. A ViewCase supplies the action and the answer
// expected, which is compared once the dialog is gone.
QPushButton* buttonCalled(QDialog& dialog, const QString& text) {
  for (QPushButton* button : dialog.findChildren<QPushButton*>())
    if (button->text() == text) return button;
  // This failure does not end the test, so the caller has to cope with the null that follows.
  ADD_FAILURE() << "no button " << text.toStdString();
  return nullptr;
}

// Whether the page was drawn for a choice yet.
using Drawn = std::function<bool(int choice)>;

// Chooses, waits until the page of the choice is drawn, then clicks.
std::function<void(QDialog&, const Drawn&)> chooseThenClick(int choice, const char* button) {
  // The label is captured as a bare pointer and must outlive the stored action; the cases pass
  // string literals.
  return [choice, button](QDialog& dialog, const Drawn& drawn) {
    dialog.findChild<QComboBox*>()->setCurrentIndex(choice);
    // qWaitFor keeps handling events while it polls, so the dialog can paint meanwhile. After 5000
    // ms the test is marked failed, but the click is still made.
    EXPECT_TRUE(QTest::qWaitFor([&] { return drawn(choice); }, 5000)) << "the page of the choice is drawn";
    if (QPushButton* pressed = buttonCalled(dialog, QString::fromUtf8(button))) pressed->click();
  };
}

struct ViewCase {
  const char* name;
  std::function<void(QDialog&, const Drawn&)> act;
  // Button index, then choice index, both from 0 in the order of the view's lists: {1, 2} is the
  // delete button for "Alle Runden". Empty when the dialog closes without either button.
  std::optional<PageViewAnswer> expected;
};
void PrintTo(const ViewCase& view, std::ostream* out) { *out << view.name; }

class QtPageView : public testing::TestWithParam<ViewCase> {};

TEST_P(QtPageView, AnswersWithTheButtonAndThePeriodThenChosen) {
  QtDialogs dialogs;
  // Choices are added and never removed. The view opens on 1 and the cases choose 0 or 2, so that
  // first drawing cannot satisfy their wait.
  std::set<int> drawnFor;
  const PageView view{QStringLiteral("Protokoll"),
                      QStringLiteral("Zeitraum:"),
                      {QStringLiteral("Heute"), QStringLiteral("Letzte 7 Tage"), QStringLiteral("Alle Runden")},
                      1,
                      {QString::fromUtf8("Drucken …"), QString::fromUtf8("Protokoll löschen …")},
                      [&drawnFor](QPainter&, QSize area, int dotsPerInch, int choice) {
                        EXPECT_GT(area.width(), 0);
                        EXPECT_GT(dotsPerInch, 0);
                        drawnFor.insert(choice);
                      }};
  const Drawn drawn = [&drawnFor](int choice) { return drawnFor.contains(choice); };
  bool came = false;
  // Has to be arranged before viewPage(), which returns only after the dialog has closed.
  testing_support::actOnModalDialogWhenItComes<QDialog>(
      [&](QDialog& dialog) {
        came = true;
        EXPECT_EQ(dialog.windowTitle(), "Protokoll");
        EXPECT_EQ(dialog.findChild<QComboBox*>()->currentIndex(), 1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return drawn(1); }, 5000)) << "the page of the period shown first";
        GetParam().act(dialog, drawn);
      });

  const std::optional<PageViewAnswer> answer = dialogs.viewPage(view);

  // Without this check, a dialog that never appeared could pass the cases that expect no answer.
  ASSERT_TRUE(came);
  EXPECT_EQ(answer, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, QtPageView,
    testing::Values(ViewCase{"DruckenToday", chooseThenClick(0, "Drucken …"), PageViewAnswer{0, 0}},
                    ViewCase{"LoeschenAll", chooseThenClick(2, "Protokoll löschen …"), PageViewAnswer{1, 2}},
                    ViewCase{"Schliessen", chooseThenClick(0, "Schließen"), std::nullopt},
                    ViewCase{"Escape", [](QDialog& dialog, const Drawn&) { QTest::keyClick(&dialog, Qt::Key_Escape); },
                             std::nullopt},
                    ViewCase{"ClosedThroughTheWindowSystem",
                             [](QDialog& dialog, const Drawn&) { dialog.windowHandle()->close(); }, std::nullopt}),
    [](const testing::TestParamInfo<ViewCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
