// SPDX-License-Identifier: GPL-3.0-or-later
// The game on a screen where its own size does not fit: a desktop scaled to
// 200 % makes 1920 x 1080 pixels a screen of 960 x 540 (and the headless
// screen of 800 x 600 one of 400 x 300). The game then shows filled, so that
// its toolbar is on the screen, without keeping that as the player's choice;
// F11 still switches. Moved to such a screen, the window fills it as well.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <memory>
#include <string>

#include "platform/SolidColourWindow.h"
#include "screen/Layout.h"
#include "shell/FilledView.h"
#include "tests/support/TestGame.h"

namespace {

constexpr QSize kOwnSize(800, 600);

std::string choiceIn(const QString& file) {
  QFile choice(file);
  return choice.open(QIODevice::ReadOnly) ? choice.readAll().trimmed().toStdString() : "(none)";
}

// Where the toolbar ("Öffnen" to "Ende") lies on the screens' desktop.
QRect toolbarOnDesktop(const platform::FormWindow& window) {
  const QRect onWidget = window.toWidget(screen::kToolbarStrip);
  return QRect(window.mapToGlobal(onWidget.topLeft()), onWidget.size());
}

// A game set up as the program sets it up: the view placed before start-up,
// which reads the pictures at the scale the view asks for.
class ViewOfAGame : public testing::Test {
 protected:
  ViewOfAGame() {
    options.withScaledPictures = true;
    game = std::make_unique<testing_support::TestGame>(options);
    view = std::make_unique<shell::FilledView>(game->form(), backdrop, choiceFile());
  }
  QString choiceFile() const { return game->root() + QStringLiteral("config/kolvex/Ansicht.ini"); }
  platform::FormWindow& window() { return game->form().window(); }

  testing_support::TestGame::Options options;
  std::unique_ptr<testing_support::TestGame> game;
  platform::SolidColourWindow backdrop{QColor(64, 0, 64)};
  std::unique_ptr<shell::FilledView> view;
};

// Filled on `screen`: the window lies on it, centred, as high or as wide as it.
testing::AssertionResult fillsCentred(const QWidget& window, const QScreen* screen) {
  const QRect area = screen->geometry();
  const QRect placed = window.geometry();
  if (!area.contains(placed) || placed.center() != area.center() ||
      (placed.height() != area.height() && placed.width() != area.width()))
    return testing::AssertionFailure() << "the window at " << placed.x() << "," << placed.y() << " "
                                       << placed.width() << "x" << placed.height() << " does not fill "
                                       << area.width() << "x" << area.height() << " at " << area.x() << "," << area.y();
  return testing::AssertionSuccess();
}

using ScreenTooSmallAtScaleTwo = ViewOfAGame;

TEST_F(ScreenTooSmallAtScaleTwo, TheGameStartsFilledOnAScreenTooSmallForItWithoutKeepingThatAndF11StillSwitches) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_EQ(screen->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
  ASSERT_FALSE(shell::ownSizeFits(kOwnSize, {}, screen->availableGeometry().size())) << "a screen under 1600 x 1200";

  view->show(false);
  ASSERT_TRUE(game->startAndShow());
  EXPECT_TRUE(window().isFilled());
  EXPECT_TRUE(fillsCentred(window(), screen));
  EXPECT_TRUE(screen->geometry().contains(toolbarOnDesktop(window())))
      << "the toolbar lies outside the screen, at y " << toolbarOnDesktop(window()).y();
  EXPECT_EQ(window().shownPicture().size(), window().size()) << "the picture fills the window";
  EXPECT_FALSE(QFileInfo::exists(choiceFile())) << "a view the screen forced is no choice of the player's";

  window().onViewKey();
  EXPECT_FALSE(window().isFilled()) << "F11 gives the window its own size, larger than the screen";
  EXPECT_EQ(window().size(), kOwnSize);
  EXPECT_EQ(choiceIn(choiceFile()), "[Ansicht]\nVollbild=0");
  window().onViewKey();
  EXPECT_TRUE(window().isFilled());
  EXPECT_EQ(choiceIn(choiceFile()), "[Ansicht]\nVollbild=1");
}

// Two screens side by side at 200 %: the first holds the game at its own
// size, the second does not (tests.cmake gives the headless screens).
using TwoScreens = ViewOfAGame;

TEST_F(TwoScreens, MovedToAScreenTooSmallTheWindowFillsItAndBackItHasItsOwnSizeAgain) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  ASSERT_EQ(screens.size(), 2);
  QScreen* roomy = screens[0];
  QScreen* small = screens[1];
  ASSERT_TRUE(shell::ownSizeFits(kOwnSize, {}, roomy->availableGeometry().size()));
  ASSERT_FALSE(shell::ownSizeFits(kOwnSize, {}, small->availableGeometry().size()));

  view->show(false);
  ASSERT_TRUE(game->startAndShow());
  ASSERT_EQ(window().screen(), roomy);
  ASSERT_FALSE(window().isFilled());

  window().windowHandle()->setScreen(small);
  ASSERT_EQ(window().screen(), small);
  EXPECT_TRUE(window().isFilled());
  EXPECT_TRUE(fillsCentred(window(), small));
  EXPECT_EQ(backdrop.geometry(), small->geometry());
  EXPECT_TRUE(small->geometry().contains(toolbarOnDesktop(window())));

  window().windowHandle()->setScreen(roomy);
  EXPECT_FALSE(window().isFilled()) << "the player chose the own size";
  EXPECT_EQ(window().size(), kOwnSize);
  EXPECT_EQ(window().geometry().center(), roomy->geometry().center());
  EXPECT_FALSE(QFileInfo::exists(choiceFile()));

  // Chosen filled, the window fills whichever screen it is on.
  window().onViewKey();
  ASSERT_TRUE(window().isFilled());
  window().windowHandle()->setScreen(small);
  EXPECT_TRUE(window().isFilled());
  EXPECT_TRUE(fillsCentred(window(), small));
  window().windowHandle()->setScreen(roomy);
  EXPECT_TRUE(window().isFilled());
  EXPECT_TRUE(fillsCentred(window(), roomy));
}

}  // namespace
