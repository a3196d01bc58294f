// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A long random session with the real main window: a child clicking
// everywhere and a teacher at the designer and the dialogs, driven by one
// seed so that any finding can be replayed. Events go through the same paths
// as the program's: mouse presses and releases sent to the visible hot spots,
// keys and taps sent to the window, the timer's and the window's handlers
// through the dispatcher. After every
// event the game's invariants are checked; every few hundred events, and at
// the end, every file the soak did not mean to change is compared with its
// hash from the start. The run stops at the first event that breaks anything.

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "shell/TForm1.h"
#include "tests/reliability/SoakDialogs.h"
#include "tests/reliability/SoakFiles.h"
#include "tests/reliability/SoakPrinter.h"
#include "tests/support/RecordingSound.h"

namespace reliability {

struct SoakSettings {
  long events = 3000;
  std::uint64_t seed = 1;
  long filesCheckedEvery = 250;
};

class SoakRun {
 public:
  explicit SoakRun(const SoakSettings& settings);
  ~SoakRun();

  // Starts the game, runs the events and ends the program with "Ende".
  void run();

  // Empty when nothing broke; otherwise what broke, at which event, after which events.
  const std::vector<std::string>& findings() const { return findings_; }
  // A few lines with the run's figures.
  std::string report() const;
  // One figure by name ("events", "rounds.finished", "save.written", ...).
  long count(const std::string& name) const;

 private:
  void startGame();
  void oneEvent(long number);
  void closeTheWindow();
  void releaseOnHotSpot();
  void releaseOnBoard();
  void releaseAnywhereOnTheWindow();
  void pressAKey();
  void tapTheScreen();
  // The window shown at another size (F11, another screen): its drawing scale
  // changes with it now and then, and the screen is drawn anew.
  void changeTheView();
  void tickTheClock();
  void repaint();
  void pauseOfTheGame();
  void whileTheGameWaits();
  void release(platform::HotSpot* spot, QPoint pressAt, QPoint releaseAt);
  // A key as the window system delivers it, its repeats while held, and its release.
  void key(int key, Qt::KeyboardModifiers modifiers, int repeats);
  void tap(QPoint downAt, QPoint upAt, bool withASecondFinger);
  // The key a child or a teacher presses: mostly the board's and the buttons',
  // but any key with any modifiers too. Never "Ende"'s while it shows.
  std::pair<int, Qt::KeyboardModifiers> randomKey();
  // The hot spot that a key, or a tap coming down at `inWindow`, releases; none for
  // keys of the board's frame and for taps beside every hot spot.
  platform::HotSpot* spotOfKey(int key, Qt::KeyboardModifiers modifiers);
  platform::HotSpot* spotAt(QPoint inWindow);
  void finish();
  void checkAfterEvent(long number, bool designDirtyBefore, const core::Grid& drawingBefore);
  void checkFiles(const char* when);
  std::vector<platform::HotSpot*> clickableHotSpots(bool includingEnde);
  bool chance(double probability);
  int between(int low, int high);
  void note(std::string what);

  SoakSettings settings_;
  std::mt19937_64 random_;
  std::vector<std::string> findings_;
  std::deque<std::string> recent_;  // the last events, for the report of a finding
  std::string event_;               // the event being run
  std::map<std::string, long> counts_;
  QElapsedTimer clock_;

  QTemporaryDir folder_;
  std::unique_ptr<SoakFiles> files_;
  std::unique_ptr<SoakPrinter> printer_;
  std::unique_ptr<SoakDialogs> dialogs_;
  testing_support::RecordingSound sound_;
  std::unique_ptr<shell::TForm1> form_;
  SoakFiles::Snapshot guarded_;
  bool waiting_ = false;
  bool running_ = false;                       // events are being fed: pauses deliver some too
  platform::HotSpot* lastReleased_ = nullptr;  // by the event itself, not while the game waited
};

}  // namespace reliability
