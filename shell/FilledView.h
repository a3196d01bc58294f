// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The view that fills the screen, for whiteboards and large displays: F11
// switches between the game's window at its own size and the window as high
// as its screen, proportions kept, centred on the backdrop, which then covers
// the screen as a full-screen window; the backdrop moves to that screen too.
// The player's choice is written at once to a file of its own and taken up at
// the next start; "--vollbild" starts filled without changing it.
// Where the game at its own size does not fit the screen (a laptop scaled to
// 200 %), it shows filled whatever the choice, so that its toolbar stays on
// the screen; the choice stays as it was, and F11 still switches.

#include <QMargins>
#include <QSize>
#include <QString>
#include <QStringList>

#include "platform/SolidColourWindow.h"
#include "shell/GameFolders.h"

namespace shell {

class TForm1;

// Whether `file` holds the choice of the filled view; false when it is
// missing, unreadable, no regular file or says otherwise.
bool readFilledChoice(const QString& file);
// Writes the choice, making its folder; false when that failed.
bool writeFilledChoice(const QString& file, bool filled);
// Whether the program's arguments ask for the filled view ("--vollbild").
bool asksForFilledView(const QStringList& arguments);
// Whether the game starts filled: asked for by the arguments, held by the
// school for every user ("Vollbild=an" in "Schule.ini"), or chosen by the
// player last time.
bool startsFilled(const GameFolders& folders, const QStringList& arguments);
// The file F11 keeps the player's choice in; none while the school holds the
// view: F11 then switches for the running game only, and the player's own
// choice stays as it was for a school that lets go.
QString choiceFileOf(const GameFolders& folders);
// Whether the window at its own size `ownSize` with its `frame` fits into a
// screen's `available` area (without its panels), both in the screen's
// logical pixels, which a desktop scaled to 200 % makes half as many.
bool ownSizeFits(QSize ownSize, QMargins frame, QSize available);

class FilledView {
 public:
  // F11 on `form`'s window switches the view, except while the game waits in
  // a pause (keys are dropped then, as clicks are), and keeps the choice in
  // `choiceFile` unless that is empty.
  FilledView(TForm1& form, platform::SolidColourWindow& backdrop, QString choiceFile);
  ~FilledView();
  FilledView(const FilledView&) = delete;
  FilledView& operator=(const FilledView&) = delete;

  // Places the window, filled as `chosen` or at its own size, and the
  // backdrop on the screen the window is on; filled also where the own size
  // does not fit that screen.
  void show(bool chosen);
  // The other view, whether chosen or forced by the screen; the choice is
  // written at once where it is kept.
  void toggle();

 private:
  void place(bool filled);
  bool ownSizeFitsItsScreen() const;
  // The window went to another screen: filled there as chosen or as that
  // screen needs; at its own size it stays where it was put.
  void followScreen();

  TForm1& form_;
  platform::SolidColourWindow& backdrop_;
  QString choiceFile_;
  bool chosen_ = false;
};

}  // namespace shell
