// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reliability/SoakRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include "core/SettingsRecord.h"
#include "tests/reliability/SoakInvariants.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestGame.h"

namespace reliability {

namespace {

using namespace core;

constexpr std::size_t kRecentEvents = 12;

QString builtPictures() { return testing_support::builtGameDir() + QStringLiteral("/Bilder"); }
QString builtPatterns() { return testing_support::builtGameDir() + QStringLiteral("/Reihen"); }

}  // namespace

// Files, printer and dialogs are all handed the run's one generator, so their draws and the run's
// own form a single sequence. One draw more or less anywhere shifts everything after it, and an
// old seed then replays a different session.
SoakRun::SoakRun(const SoakSettings& settings) : settings_(settings), random_(settings.seed) {
  if (!folder_.isValid()) throw std::runtime_error("no temporary folder for the soak");
  const QString appDir = folder_.path() + QLatin1Char('/');
  const QDir root(folder_.path());
  root.mkdir(QStringLiteral("Bilder"));
  root.mkdir(QStringLiteral("Reihen"));
  const QDir pictures(builtPictures());
  for (const QString& file : pictures.entryList(QDir::Files))
    QFile::copy(pictures.filePath(file), root.filePath(QStringLiteral("Bilder/") + file));

  files_ = std::make_unique<SoakFiles>(appDir, builtPatterns(), random_);
  files_->prepare();
  printer_ = std::make_unique<SoakPrinter>(random_);
  // Built last of the three, because it is handed the files and the printer.
  dialogs_ = std::make_unique<SoakDialogs>(random_, *files_, *printer_, findings_);
  // Modal dialogs block clicks on the window, but its clock and repaints go on.
  dialogs_->whileOpen([this] {
    if (chance(0.2)) tickTheClock();
    if (chance(0.2)) repaint();
  });
}

SoakRun::~SoakRun() {
  // The window goes first, while the dialogs, the sound and the printer it was given still exist.
  form_.reset();
  // The game made "Reihen" the current folder; leave it before it is removed.
  QDir::setCurrent(QDir::tempPath());
}

// The program as it starts from its folder: a fresh window and game state.
void SoakRun::startGame() {
  // Destroys the old window before the new one is built; the assignment below alone would have
  // both alive for a moment.
  form_.reset();
  shell::Services services{*dialogs_, sound_, *printer_, folder_.path() + QLatin1Char('/'),
                           [this] { ++counts_["terminate"]; }};
  services.pause = [this](std::uint16_t) { pauseOfTheGame(); };
  // form_ is set before FormCreate() runs, because a pause during start-up already reaches
  // whileTheGameWaits(), which dereferences it.
  form_ = std::make_unique<shell::TForm1>(std::move(services));
  dialogs_->watch(*form_);
  if (!form_->FormCreate()) findings_.push_back("the game did not start");
  form_->window().show();
  QCoreApplication::processEvents();
}

// The window system's close command (Alt+F4, the task bar). The game ends
// unless a drawing not yet saved keeps it; once ended, it is started again.
void SoakRun::closeTheWindow() {
  shell::TForm1& form = *form_;
  note("close command of the window system");
  // Read before the close, while the state still shows what the close could lose.
  const bool somethingToLose = form.game().GameState == gsDesign && form.game().DesignDirty;
  QSignalSpy closed(&form.window(), &platform::FormWindow::closed);
  const bool ended = form.window().close();
  // The return value and the signal must agree: true with exactly one signal passes, true with
  // none or two is a finding, and so is false with one.
  if (ended != (closed.count() == 1)) findings_.push_back("the window closed without saying so, or said so and stayed");
  if (!ended) {
    if (!somethingToLose) findings_.push_back("the close was refused with nothing to lose");
    if (!form.window().isVisible()) findings_.push_back("a refused close hid the window");
    ++counts_["close.refused"];
    return;
  }
  if (form.terminateRequested()) findings_.push_back("closing ran \"Ende\"");
  ++counts_["close.ended"];
  note("the game started again");
  // Stays the last statement: startGame() destroys the window that `form` refers to.
  startGame();
}

bool SoakRun::chance(double probability) { return std::bernoulli_distribution(probability)(random_); }

// Both ends can be drawn, so an index into n entries is between(0, n - 1). `low` must not exceed
// `high`, which is why callers check for an empty list first or add an entry to it.
int SoakRun::between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

// Joins the steps of one event into one line, such as "close command of the window system, then
// the game started again". oneEvent() empties the text before the next event.
void SoakRun::note(std::string what) {
  if (!event_.empty()) event_ += ", then ";
  event_ += what;
}

// The buttons showing at this moment. The board is not among them; a caller that wants it adds
// Shape1 itself. The pointers belong to the current window and are of no use after startGame().
std::vector<platform::HotSpot*> SoakRun::clickableHotSpots(bool includingEnde) {
  shell::TForm1& form = *form_;
  std::vector<platform::HotSpot*> spots;
  for (const screen::SpotName name :
       {screen::sh_Sound, screen::sh_Open, screen::sh_Delete, screen::sh_color, screen::sh_Printer, screen::sh_design,
        screen::sh_Ende, screen::sh_ENeu, screen::sh_ESave, screen::sh_EOpen, screen::sh_EColor, screen::sh_Eprinter,
        screen::sh_EWorksheet, screen::sh_ELog, screen::sh_EEsc, screen::sh_EFertig, screen::sh_Leicht, screen::sh_Schwer}) {
    // A random click on "Ende" would end the session early, so the ordinary events leave it out.
    // During a pause it is wanted, since the click must have no effect there.
    if (name == screen::sh_Ende && !includingEnde) continue;
    platform::HotSpot* spot = form.screen().controls().spot(name);
    if (spot->isVisibleTo(&form.window())) spots.push_back(spot);
  }
  return spots;
}

// A press on the hot spot and the release at `releaseAt`, both relative to
// the hot spot; Qt hands the release to the pressed widget wherever it is.
void SoakRun::release(platform::HotSpot* spot, QPoint pressAt, QPoint releaseAt) {
  // Left stands three times among five entries, so it is drawn with 3/5 and right and middle with
  // 1/5 each.
  static constexpr Qt::MouseButton kButtons[] = {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                                 Qt::MiddleButton};
  const Qt::MouseButton button = kButtons[between(0, 4)];
  // Set before the mouse events, because the handler they run may pause the game and come back
  // here with clicks of its own. Those leave the pointer alone, so checkAfterEvent() still sees
  // the button of the event itself.
  if (!waiting_) lastReleased_ = spot;
  QTest::mousePress(spot, button, Qt::NoModifier, pressAt);
  QTest::mouseRelease(spot, button, Qt::NoModifier, releaseAt);
}

void SoakRun::releaseOnHotSpot() {
  const std::vector<platform::HotSpot*> spots = clickableHotSpots(false);
  if (spots.empty()) {
    findings_.push_back("no button can be clicked");
    return;
  }
  platform::HotSpot* spot = spots[std::size_t(between(0, int(spots.size()) - 1))];
  const QPoint pressAt(between(0, spot->width() - 1), between(0, spot->height() - 1));
  // Now and then the mouse slips off before the button comes up.
  const QPoint releaseAt = chance(0.1) ? pressAt + QPoint(between(-80, 80), between(-80, 80)) : pressAt;
  note("release on " + spot->toolTip().toStdString());
  ++counts_["event.button"];
  release(spot, pressAt, releaseAt);
}

void SoakRun::releaseOnBoard() {
  shell::TForm1& form = *form_;
  QPoint at;
  // The range is tested before fieldOfNumber() is asked, so it is called with 1 to 100 and nothing
  // else. The chance comes last and is drawn only when the rest holds; the remaining 40 percent of
  // releases in play fall through to the wide range below.
  if (form.game().GameState == gsPlay && form.game().Target >= 1 && form.game().Target <= 100 && chance(0.6)) {
    // A child who found the number.
    const Field field = fieldOfNumber(form.game().Target);
    at =
        QPoint(kCellSize * field.column + between(0, kCellSize - 1), kCellSize * field.row + between(0, kCellSize - 1));
  } else if (form.game().GameState == gsDesign && chance(0.7)) {
    at = QPoint(between(0, kBoardSize - 1), between(0, kBoardSize - 1));
  } else {
    // Anywhere on the board and beside it, where a release still reaches it.
    at = QPoint(between(-60, kBoardSize + 60), between(-60, kBoardSize + 60));
  }
  note("release on the board at (" + std::to_string(at.x()) + ", " + std::to_string(at.y()) + ")");
  ++counts_["event.board"];
  // The press always lands inside the board, so that the board receives the release too; the place
  // chosen above is passed as the release point.
  release(form.screen().controls().spot(screen::Shape1), QPoint(between(0, kBoardSize - 1), between(0, kBoardSize - 1)),
          at);
}

void SoakRun::releaseAnywhereOnTheWindow() {
  platform::FormWindow& window = form_->window();
  const QPoint at(between(0, window.width() - 1), between(0, window.height() - 1));
  // childAt() gives null where no child lies, and the cast gives null for a child that is no hot
  // spot. Both end in the branch below, which notes the click but sends nothing.
  auto* spot = qobject_cast<platform::HotSpot*>(window.childAt(at));
  ++counts_["event.anywhere"];
  if (!spot || spot == form_->screen().controls().spot(screen::sh_Ende)) {
    note("click beside every button at (" + std::to_string(at.x()) + ", " + std::to_string(at.y()) + ")");
    return;
  }
  // From window to hot spot coordinates: for a hot spot whose corner is at (100, 50), a click at
  // (110, 70) becomes (10, 20).
  const QPoint inside = spot->mapFrom(&window, at);
  note("click at (" + std::to_string(at.x()) + ", " + std::to_string(at.y()) + ") on " +
       (spot == form_->screen().controls().spot(screen::Shape1) ? std::string("the board")
                                                                : spot->toolTip().toStdString()));
  release(spot, inside, inside);
}

void SoakRun::tickTheClock() {
  // Only a running clock ticks.
  if (!form_->Timer1.enabled() || !form_->Timer1.onTimer) return;
  ++counts_["clock.ticks"];
  // Calls the handler directly instead of waiting for the interval, so a tick comes when the
  // generator says so and not when real time does.
  form_->Timer1.onTimer();
}

void SoakRun::repaint() {
  ++counts_["repaints"];
  // An uncovering paints the window from its picture; only the program's own
  // show runs the game's repaint handler, which must keep the screen whole too.
  if (chance(0.9)) {
    form_->window().repaint();
  } else if (form_->window().onPaint) {
    form_->window().onPaint();
  }
}

// The game's pause would really wait 10 to 200 ms, which would make a long
// run of random events take days. This one returns at once, after delivering
// what the real pause would deliver while the game waits: repaints, timer
// ticks and clicks, which the dispatcher must drop.
void SoakRun::pauseOfTheGame() {
  ++counts_["pauses"];
  // Empties the queue before the extra events are fed in; the second call delivers what those have
  // posted, before the game goes on.
  QCoreApplication::processEvents();
  // Outside run() a pause feeds in nothing of its own.
  if (running_) whileTheGameWaits();
  QCoreApplication::processEvents();
}

// Clicks, keys and taps must be dropped, ticks and repaints are served.
void SoakRun::whileTheGameWaits() {
  // A tick or repaint served below may make the game pause again. That inner pause returns here,
  // which keeps the nesting to one level and `waiting_` set until the outer one is done.
  if (waiting_) return;
  waiting_ = true;
  shell::TForm1& form = *form_;
  // Everything a click, a key or a tap can change, the switches ("Sound",
  // "Leicht", "Schwer") included.
  const auto game = [&form] {
    // make_tuple copies the values, so `before` stays as it was while the game changes. A tuple of
    // references would compare the game with itself and find nothing.
    return std::make_tuple(form.game().GameState, form.game().Pattern, form.game().Painted, form.game().Target,
                           form.game().WrongStreak, form.game().PaintColor, form.game().Errors, form.game().Correct,
                           form.game().DesignDirty, form.game().OrderedMode, form.game().SoundOn, form.game().RandSeed);
  };
  // Besides the state, a new dialog or a request to end the program counts as having acted, since
  // either can come without a change in the tuple.
  const auto acted = [&](const auto& before, std::size_t dialogs) {
    return game() != before || dialogs_->shown.size() != dialogs || form.terminateRequested();
  };
  std::vector<platform::HotSpot*> spots = clickableHotSpots(true);
  spots.push_back(form.screen().controls().spot(screen::Shape1));
  for (int i = between(0, 2); i > 0; --i) {
    // Taken anew for each happening. A tick served in the first round may change the game, and
    // must not be blamed on a click in the second.
    const auto before = game();
    const std::size_t dialogs = dialogs_->shown.size();
    platform::HotSpot* spot = spots[std::size_t(between(0, int(spots.size()) - 1))];
    switch (between(0, 4)) {
      case 0: {
        const QPoint at(between(0, spot->width() - 1), between(0, spot->height() - 1));
        release(spot, at, at);
        if (acted(before, dialogs)) {
          findings_.push_back("a click while the game waits was acted on: " + spot->toolTip().toStdString());
          break;
        }
        ++counts_["pause.clicks.dropped"];
        break;
      }
      case 1: {
        // The board's keys and every button's, "Ende" included.
        static constexpr int kBoardKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Return};
        const bool boardKey = spot == form.screen().controls().spot(screen::Shape1) || chance(0.3);
        // The letter's offset from 'A' gives the Qt key: 'E' is 4 further, so Key_A + 4 = Key_E.
        // The board takes the other branch, so its key() is not used.
        const int pressed = boardKey ? kBoardKeys[between(0, 4)] : Qt::Key_A + (spot->key() - 'A');
        // The frame is not part of the tuple, so an arrow key that moved it would go unnoticed
        // without this second comparison.
        const std::optional<QRect> frame = form.window().keyboardFrame();
        key(pressed, boardKey ? Qt::NoModifier : Qt::ControlModifier, 0);
        if (acted(before, dialogs) || form.window().keyboardFrame() != frame) {
          findings_.push_back(
              "a key while the game waits was acted on: " +
              QKeySequence(pressed | (boardKey ? 0 : int(Qt::ControlModifier))).toString().toStdString());
          break;
        }
        ++counts_["pause.keys.dropped"];
        break;
      }
      case 2: {
        const QPoint at =
            spot->geometry().topLeft() + QPoint(between(0, spot->width() - 1), between(0, spot->height() - 1));
        // Takes a point in the window, hence the hot spot's corner added to the offset above.
        tap(at, at, false);
        if (acted(before, dialogs)) {
          findings_.push_back("a tap while the game waits was acted on: " + spot->toolTip().toStdString());
          break;
        }
        ++counts_["pause.taps.dropped"];
        break;
      }
      // Ticks and repaints are served during a pause, so what they change is not compared.
      case 3: tickTheClock(); break;
      default: repaint(); break;
    }
  }
  // Reached after a finding as well: the breaks above leave the switch and not the function. If it
  // stayed set, later pauses would feed in nothing and `lastReleased_` would no longer be updated.
  waiting_ = false;
}

// Runs one random event between startEvent() and endEvent() of the dialogs, then checks the game.
// What the checks compare with is copied beforehand, because the event may replace the whole
// window.
void SoakRun::oneEvent(long number) {
  event_.clear();
  lastReleased_ = nullptr;
  dialogs_->startEvent();
  sound_.events.clear();
  const std::uint8_t stateBefore = form_->game().GameState;
  const bool designDirtyBefore = form_->game().GameState == gsDesign && form_->game().DesignDirty;
  const Grid drawingBefore = form_->game().Pattern;

  // A weight's position is its case number below, so a new kind needs both in the same place. The
  // weights add up to 124: the board gets 45/124, about 36 percent, and a close 1/124, about 24
  // times in 3000 events.
  std::discrete_distribution<int> kinds{28, 45, 10, 8, 8, 1, 1, 14, 8, 1};
  switch (kinds(random_)) {
    case 0: releaseOnHotSpot(); break;
    case 1: releaseOnBoard(); break;
    case 2: releaseAnywhereOnTheWindow(); break;
    case 3:
      note("clock tick");
      tickTheClock();
      break;
    case 4:
      note("repaint");
      repaint();
      break;
    case 5: closeTheWindow(); break;
    case 6:
      // Noted before the toggle, since the wording depends on the state the folder is about to
      // leave.
      note(files_->vanishingFolderPresent() ? "the folder Reihen/Weg vanishes" : "the folder Reihen/Weg comes back");
      files_->toggleVanishingFolder();
      break;
    case 7: pressAKey(); break;
    case 8: tapTheScreen(); break;
    default: changeTheView(); break;
  }
  // What the event has queued still belongs to it, so it is delivered before the dialogs close
  // their record and the checks run.
  QCoreApplication::processEvents();
  dialogs_->endEvent();

  // A close may have ended the game and started a new one: no reference to the old.
  const shell::TForm1& now = *form_;
  // Counts the step from play to ended, so a finished round left on the screen is not counted
  // again by the next event.
  if (stateBefore == gsPlay && now.game().GameState == gsEnded && now.game().RoundDone) ++counts_["rounds.finished"];
  if (stateBefore != gsDesign && now.game().GameState == gsDesign) ++counts_["designer.entered"];
  checkAfterEvent(number, designDirtyBefore, drawingBefore);
  // With the default of 250 this runs after events 250, 500, 750 and so on. The setting is a
  // divisor and must not be 0.
  if (findings_.empty() && number % settings_.filesCheckedEvery == 0) checkFiles("during the run");
}

void SoakRun::checkAfterEvent(long number, bool designDirtyBefore, const Grid& drawingBefore) {
  for (std::string& broken : brokenInvariants(*form_)) findings_.push_back(std::move(broken));
  // A drawing leaves the designer, or is replaced on the board by "Neu" or
  // "Öffnen", only saved or let go by the teacher.
  const bool left = form_->game().GameState != gsDesign;
  // Painting changes the pattern as well, so a change counts as a replacement only if "Neu" or
  // "Öffnen" was the last button released. If the pattern is equal afterwards, nothing was lost.
  const bool replaced = !left &&
                        (lastReleased_ == form_->screen().controls().spot(screen::sh_ENeu) ||
                         lastReleased_ == form_->screen().controls().spot(screen::sh_EOpen)) &&
                        form_->game().Pattern != drawingBefore;
  if (designDirtyBefore && (left || replaced)) {
    const std::vector<Grid>& saved = dialogs_->drawingsSaved();
    // The saved drawing must equal the one from before the event; saving some other state of the
    // board does not count.
    const bool wasSaved = std::find(saved.begin(), saved.end(), drawingBefore) != saved.end();
    // "Abbruch" counts as consent by itself, with or without a question in a dialog.
    const bool letGo = dialogs_->drawingLetGo() || lastReleased_ == form_->screen().controls().spot(screen::sh_EEsc);
    if (!wasSaved && !letGo)
      findings_.push_back(left ? "a drawing was lost when the designer closed"
                               : "a drawing was lost to \"Neu\" or \"Öffnen\"");
    ++counts_[std::string(wasSaved ? "drawings.saved" : "drawings.let.go") + (left ? ".on.leaving" : ".on.replacing")];
  }
  // Added after the checks but before run() prints the list, so the event that broke something is
  // its last line.
  recent_.push_back(std::to_string(number) + ": " + event_);
  if (recent_.size() > kRecentEvents) recent_.pop_front();
}

void SoakRun::checkFiles(const char* when) {
  for (std::string& difference : SoakFiles::differences(guarded_, files_->guarded()))
    findings_.push_back(difference + " (" + when + ")");
}

void SoakRun::run() {
  // Taken before the game starts, so a file changed by the start-up itself shows up as a
  // difference too.
  guarded_ = files_->guarded();
  running_ = true;
  clock_.start();
  dialogs_->startEvent();
  startGame();
  dialogs_->endEvent();
  event_ = "start-up";
  // The empty drawing is not looked at: with `false` for a changed drawing the check for a lost
  // one is skipped.
  checkAfterEvent(0, false, {});

  for (long number = 1; findings_.empty() && number <= settings_.events; ++number) {
    oneEvent(number);
    ++counts_["events"];
  }
  if (findings_.empty()) finish();
  // Asked again, because finish() may have added findings of its own. The seed and the last events
  // are appended only to a run that failed, so `findings_` stays empty after a good one.
  if (!findings_.empty()) {
    findings_.push_back("seed " + std::to_string(settings_.seed) + ", the last events were:");
    for (const std::string& line : recent_) findings_.push_back("  " + line);
  }
  running_ = false;
}

// "Ende" is only ever the last click: out of the designer first, then end.
void SoakRun::finish() {
  shell::TForm1& form = *form_;
  // One release need not get out of the designer, so it is repeated, but at most 20 times so that
  // a designer that stays open cannot hang the run.
  for (int attempt = 0; attempt < 20 && findings_.empty() && form.game().GameState == gsDesign; ++attempt) {
    event_.clear();
    dialogs_->startEvent();
    note("release on Abbruch to leave the designer");
    release(form.screen().controls().spot(screen::sh_EEsc), QPoint(5, 5), QPoint(5, 5));
    dialogs_->endEvent();
    // Numbered one past the last event, 3001 in a run of 3000, for each attempt.
    checkAfterEvent(settings_.events + 1, false, {});
  }
  if (!findings_.empty()) return;
  if (!form.screen().controls().spot(screen::sh_Ende)->isVisibleTo(&form.window())) {
    findings_.push_back("\"Ende\" cannot be clicked at the end");
    return;
  }
  event_ = "release on Ende";
  dialogs_->startEvent();
  release(form.screen().controls().spot(screen::sh_Ende), QPoint(5, 5), QPoint(5, 5));
  dialogs_->endEvent();
  if (!form.terminateRequested()) findings_.push_back("\"Ende\" did not end the program");
  if (!dialogs_->shown.empty()) findings_.push_back("\"Ende\" showed a dialog");

  // The settings file is the one file "Ende" is meant to change.
  QFile settings(files_->settingsFile());
  // A file that cannot be opened gives an empty array and so fails the size check, just like a
  // record cut short.
  const QByteArray written = settings.open(QIODevice::ReadOnly) ? settings.readAll() : QByteArray();
  if (written.size() != qsizetype(kSettingsFileSize)) {
    findings_.push_back("\"Ende\" did not write a settings record of 254 bytes");
  } else {
    SettingsBytes record{};
    // The copy has no length check of its own; it relies on the size tested above.
    std::copy(written.begin(), written.end(), record.begin());
    const core::SettingsFlags flags = core::flagsOf(record);
    if (flags.soundOn != form.game().SoundOn || flags.orderedMode != form.game().OrderedMode ||
        flags.hideScore != form.game().HideScore)
      findings_.push_back("\"Ende\" did not store the flags as they were");
    // The whole path, or as much of it as fits (a UTF-8 character takes at most 4 bytes).
    const QString chosen = form.OpenDialog1.FileName;
    const QString stored = core::lastPatternFileOf(record);
    // Measured in UTF-8 bytes and not in characters: an "Ö" takes two.
    const bool fits = std::size_t(chosen.toUtf8().size()) <= core::kPathCapacity;
    // A path too long must be stored as its beginning, with less than one 4-byte character of room
    // left over. If the capacity were 100, 97 bytes would pass, since 97 + 4 = 101, while 96 would
    // not, since another character would have fitted.
    const bool kept = fits ? stored == chosen
                           : chosen.startsWith(stored) && std::size_t(stored.toUtf8().size()) + 4 > core::kPathCapacity;
    if (!kept) findings_.push_back("\"Ende\" did not store the last pattern chosen");
  }
  SoakFiles::Snapshot after = files_->guarded();
  // Removed from both snapshots; if only one side lost it, the comparison would be between unequal
  // sets of files.
  guarded_.erase(files_->settingsFile());
  after.erase(files_->settingsFile());
  for (std::string& difference : SoakFiles::differences(guarded_, after))
    findings_.push_back(difference + " (at the end)");
  for (std::string& finding : files_->roundLogFindings()) findings_.push_back(finding + " (at the end)");
}

std::string SoakRun::report() const {
  // Looks a figure up without creating it: operator[] would insert missing names and cannot be
  // used on a const map. A figure that was never counted prints as 0.
  const auto count = [](const std::map<std::string, long>& counts, const char* name) {
    const auto found = counts.find(name);
    return found == counts.end() ? 0L : found->second;
  };
  // Measured from the start in run() up to this call, so a report asked for later shows a longer
  // time and a lower rate.
  const double seconds = double(clock_.elapsed()) / 1000.0;
  std::ostringstream out;
  out << "soak seed " << settings_.seed << ": " << count(counts_, "events") << " events in " << seconds << " s ("
      << (seconds > 0 ? double(count(counts_, "events")) / seconds : 0.0) << " per second)\n";
  out << "  events: " << count(counts_, "event.button") << " buttons, " << count(counts_, "event.board")
      << " board releases, " << count(counts_, "event.anywhere") << " clicks anywhere, " << count(counts_, "event.key")
      << " keys, " << count(counts_, "event.tap") << " taps, " << count(counts_, "clock.ticks") << " clock ticks, "
      << count(counts_, "repaints") << " repaints, " << count(counts_, "event.view") << " view changes\n";
  out << "  game: " << count(counts_, "rounds.finished") << " rounds finished, " << count(counts_, "designer.entered")
      << " designer sessions, " << count(counts_, "pauses") << " pauses, " << count(counts_, "pause.clicks.dropped")
      << " clicks, " << count(counts_, "pause.keys.dropped") << " keys and " << count(counts_, "pause.taps.dropped")
      << " taps during pauses dropped\n";
  out << "  changed drawings: " << count(counts_, "drawings.saved.on.leaving") << " saved and "
      << count(counts_, "drawings.let.go.on.leaving") << " let go by the teacher when the designer closed, "
      << count(counts_, "drawings.saved.on.replacing") << " saved and "
      << count(counts_, "drawings.let.go.on.replacing") << " let go for \"Neu\" or \"Öffnen\"\n";
  out << "  window system: " << count(counts_, "close.ended") << " closes ended the game (started again), "
      << count(counts_, "close.refused") << " were refused to keep a drawing\n";
  const auto& dialogs = dialogs_->figures();
  out << "  files: " << count(dialogs, "open.good") << " good and " << count(dialogs, "open.bad")
      << " bad files opened (" << count(dialogs, "read.error.reported") << " read errors), "
      << count(dialogs, "save.written") << " saves written, " << count(dialogs, "write.error.reported")
      << " write errors, " << count(dialogs, "save.overwrite.declined") << " overwrites declined, "
      << files_->folderToggles() << " folder vanishings and returns\n";
  out << "  printer: " << printer_->pagesPrinted() << " pages, " << printer_->jobsRefused() << " jobs refused\n";
  out << "  findings: " << findings_.size() << "\n";
  return out.str();
}

// Searches the run's own figures first and the dialogs' second, so a name in both gives the run's.
// An unknown name gives 0, and so does a misspelt one.
long SoakRun::count(const std::string& name) const {
  const auto found = counts_.find(name);
  if (found != counts_.end()) return found->second;
  const auto dialog = dialogs_->figures().find(name);
  return dialog == dialogs_->figures().end() ? 0 : dialog->second;
}

}  // namespace reliability
