// SPDX-License-Identifier: GPL-3.0-or-later
// Faults of the machines the game runs on, injected one at a time: a disk
// that fills up, a program or pattern folder that disappears while the game
// runs, damaged pictures, no audio device. Each time the game must go on (or
// end cleanly where it must), say what it has to say, and lose nothing it had.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "core/Field.h"
#include "platform/SdlSound.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestGame.h"

using namespace core;
using testing_support::contentOf;
using testing_support::FileSizeLimit;
using testing_support::TestGame;
using testing_support::writeFile;

namespace {

const std::array<const char*, 10> kArrow = {"....#.....", "...###....", "..#####...", "....#.....", "....#.....",
                                            "..........", "..........", "..........", "..........", ".........."};

// Releases on fields until the round is over; false if it never ends.
bool playToTheEnd(shell::TForm1& form) {
  for (int clicks = 0; clicks < 200 && form.game().GameState == gsPlay; ++clicks) {
    const Field field = fieldOfNumber(form.game().Target);
    form.Shape1MouseUp(kCellSize * field.column + 20, kCellSize * field.row + 20);
  }
  return form.game().GameState == gsEnded && form.game().RoundDone;
}

QStringList filesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// ---- the settings file at "Ende" ---------------------------------------------------------------

// Ways writing "Kolvex.ini" can fail; the game must end silently all the same.
struct SettingsWriteFault {
  const char* name;
  std::function<std::unique_ptr<FileSizeLimit>(TestGame&)> inject;  // may hold the fault until "Ende" is done
  bool oldFileStays;                                                // false: the folder itself is gone
};

class SettingsWriteFaults : public testing::TestWithParam<SettingsWriteFault> {};

TEST_P(SettingsWriteFaults, EndTheProgramSilentlyAndLeaveNoBrokenSettings) {
  TestGame game;
  QByteArray old(254, '\0');
  old[0] = 0;  // sound off: a value "Ende" would change
  old[1] = 1;
  const QByteArray path = "/schule/Reihen/Haus.zrn";
  old[3] = char(path.size());
  old.replace(4, path.size(), path);
  const QString settings = game.appDir() + "Kolvex.ini";
  writeFile(settings, old);
  ASSERT_TRUE(game.start());
  game.form().sh_SoundMouseUp();  // now on: the file would change if it were written
  game.form().OpenDialog1.FileName = game.patternDir() + "Neu.zrn";

  {
    const std::unique_ptr<FileSizeLimit> fault = GetParam().inject(game);
    if (fault) { ASSERT_TRUE(fault->active()); }
    game.form().sh_EndeMouseUp();
  }

  EXPECT_TRUE(game.dialogs.shown.empty());
  EXPECT_EQ(game.terminateCalls, 1);
  EXPECT_TRUE(game.form().terminateRequested());
  if (GetParam().oldFileStays) {
    EXPECT_EQ(contentOf(settings), old) << "the settings of the last run are lost";
    EXPECT_EQ(filesIn(game.appDir()), QStringList{"Kolvex.ini"}) << "a half-written file was left behind";
  } else {
    EXPECT_FALSE(QFileInfo::exists(settings));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsWriteFaults,
    testing::Values(SettingsWriteFault{"DiskFullAfter100Bytes",
                                       [](TestGame&) { return std::make_unique<FileSizeLimit>(100); }, true},
                    SettingsWriteFault{"DiskFullFromTheFirstByte",
                                       [](TestGame&) { return std::make_unique<FileSizeLimit>(0); }, true},
                    SettingsWriteFault{"ProgramFolderRemoved",
                                       [](TestGame& game) {
                                         QDir(game.appDir()).removeRecursively();
                                         return std::unique_ptr<FileSizeLimit>();
                                       },
                                       false}),
    [](const testing::TestParamInfo<SettingsWriteFault>& info) { return std::string(info.param.name); });

// ---- the pattern folder disappears while the game runs ------------------------------------------

class VanishedPatternFolder : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.start());
    arrow = game.writePattern("Pfeil.zrn", kArrow, core::clGreen);
  }

  void removePatternFolder() { ASSERT_TRUE(QDir(game.patternDir()).removeRecursively()); }

  shell::TForm1& form() { return game.form(); }
  TestGame game;
  QString arrow;
};

TEST_F(VanishedPatternFolder, OpeningFromItGivesTheReadErrorAndTheRoundGoesOn) {
  game.dialogs.openAnswers.push_back(arrow);
  form().sh_OpenMouseUp();
  ASSERT_EQ(form().game().GameState, gsPlay);
  const Field first = fieldOfNumber(form().game().Target);
  form().Shape1MouseUp(kCellSize * first.column + 5, kCellSize * first.row + 5);
  ASSERT_EQ(form().game().Correct, 1);
  const std::uint8_t target = form().game().Target;
  const Grid pattern = form().game().Pattern;
  const Grid painted = form().game().Painted;

  removePatternFolder();
  game.dialogs.openAnswers.push_back(arrow);
  form().sh_OpenMouseUp();

  ASSERT_EQ(game.dialogs.messages().size(), 1u);
  EXPECT_EQ(game.dialogs.messages().front(), "Fehler beim Lesen der Datei \r\r     " + arrow);
  EXPECT_EQ(form().game().GameState, gsPlay);
  EXPECT_EQ(form().game().Target, target);
  EXPECT_EQ(form().game().Pattern, pattern);
  EXPECT_EQ(form().game().Painted, painted);
  EXPECT_EQ(form().game().PaintColor, core::clGreen);
  EXPECT_TRUE(playToTheEnd(form())) << "the round could not be finished after the failed open";
  EXPECT_EQ(form().game().Correct, 11);
}

TEST_F(VanishedPatternFolder, SavingIntoItGivesTheWriteErrorAndTheDrawingCanBeSavedElsewhere) {
  form().sh_designMouseUp();
  for (int number : {12, 23, 34}) form().DesignToggle(fieldOfNumber(number));
  const Grid drawing = form().game().Pattern;
  removePatternFolder();

  const QString lost = game.patternDir() + "Treppe.zrn";
  game.dialogs.saveAnswers.push_back(lost);
  game.dialogs.messageAnswers.push_back(platform::ModalResult::Yes);  // "Muster speichern?"
  form().sh_EFertigMouseUp();

  ASSERT_EQ(game.dialogs.messages().size(), 2u);
  EXPECT_EQ(game.dialogs.messages()[1], "Fehler beim Schreiben der Datei \r\r     " + lost);
  EXPECT_EQ(form().game().GameState, gsDesign) << "the designer closed over an unsaved drawing";
  EXPECT_EQ(form().game().Pattern, drawing);
  EXPECT_TRUE(form().game().DesignDirty);
  EXPECT_FALSE(QFileInfo::exists(game.patternDir()));

  // The teacher saves it beside the program instead.
  const QString kept = game.appDir() + "Treppe.zrn";
  game.dialogs.saveAnswers.push_back(kept);
  EXPECT_TRUE(form().sh_ESaveMouseUp());
  const QByteArray saved = contentOf(kept);
  ASSERT_EQ(saved.size(), 132);
  core::PatternRecord record;
  std::copy(saved.begin(), saved.end(), record.bytes.begin());
  EXPECT_EQ(record.cells(), drawing);
}

// ---- pictures damaged on disk at start-up ----------------------------------------------------------

// Ways a real picture can be damaged: the message names it and the program
// ends before its window shows. (Missing pictures and text named ".bmp" are
// covered by the start-up tests.)
struct DamagedPicture {
  const char* name;
  const char* file;
  std::function<QByteArray(const QByteArray& real)> damage;
};

// A 24-bit bitmap header that promises a picture and holds no pixels.
QByteArray bmpClaiming(int width, int height) { return testing_support::bitmapFile(width, height, 24, 0); }

class DamagedPictures : public testing::TestWithParam<DamagedPicture> {};

TEST_P(DamagedPictures, AreNamedAndStartUpFailsSoNoWindowShows) {
  TestGame game;
  const QString path = game.pictureDir() + GetParam().file;
  const QByteArray real = contentOf(path);
  ASSERT_GT(real.size(), 1000);
  writeFile(path, GetParam().damage(real));

  EXPECT_FALSE(game.start());

  ASSERT_EQ(game.dialogs.messages().size(), 1u);
  EXPECT_EQ(game.dialogs.messages().front(), QString::fromUtf8("Bild fehlt oder ist beschädigt: ") + path);
  EXPECT_EQ(game.terminateCalls, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedPictures,
    testing::Values(DamagedPicture{"CutInHalf", "background.bmp",
                                   [](const QByteArray& real) { return real.left(real.size() / 2); }},
                    DamagedPicture{"OnlyItsHeader", "ic_ok.bmp", [](const QByteArray& real) { return real.left(54); }},
                    DamagedPicture{"HeaderOfAHugePicture", "msgscrn.bmp",
                                   [](const QByteArray&) { return bmpClaiming(60000, 60000); }},
                    DamagedPicture{"APngUnderABmpName", "ic_open.bmp",
                                   [](const QByteArray&) {
                                     QImage image(46, 50, QImage::Format_RGB32);
                                     image.fill(Qt::red);
                                     QByteArray png;
                                     QBuffer buffer(&png);
                                     buffer.open(QIODevice::WriteOnly);
                                     image.save(&buffer, "PNG");
                                     return png;
                                   }}),
    [](const testing::TestParamInfo<DamagedPicture>& info) { return std::string(info.param.name); });

// ---- no audio device -----------------------------------------------------------------------------

// The game with the real sound device on a machine whose audio cannot be opened.
class WithoutAudioDevice : public testing::Test {
 protected:
  void SetUp() override {
    savedDriver_ = qgetenv("SDL_AUDIODRIVER");
    qputenv("SDL_AUDIODRIVER", "kolvex-no-such-driver");
    sound_ = std::make_unique<platform::SdlSound>(platform::soundModuleIn(testing_support::builtGameDir()));
    ASSERT_TRUE(folder_.isValid());
    const QDir root(folder_.path());
    root.mkdir("Bilder");
    root.mkdir("Reihen");
    const QDir built(testing_support::builtGameDir() + "/Bilder");
    for (const QString& file : built.entryList(QDir::Files))
      QFile::copy(built.filePath(file), root.filePath("Bilder/" + file));
    form_ = std::make_unique<shell::TForm1>(
        shell::Services{dialogs_, *sound_, printer_, folder_.path() + "/", [this] { ++terminateCalls_; }});
  }

  void TearDown() override {
    form_.reset();
    sound_.reset();
    QDir::setCurrent(QDir::tempPath());
    qputenv("SDL_AUDIODRIVER", savedDriver_);
  }

  // Never asked to print here.
  class NoPrinting : public platform::Printer {
   public:
    void beginDoc() override { throw platform::PrinterError("Kein Drucker gefunden."); }
    int pageWidth() const override { return 0; }
    QPainter& canvas() override { throw platform::PrinterError("Kein Drucker gefunden."); }
    void endDoc() override {}
  };

  QByteArray savedDriver_;
  QTemporaryDir folder_;
  testing_support::ScriptedDialogs dialogs_;
  NoPrinting printer_;
  std::unique_ptr<platform::SdlSound> sound_;
  std::unique_ptr<shell::TForm1> form_;
  int terminateCalls_ = 0;
};

TEST_F(WithoutAudioDevice, TheGameIsPlayedSilentlyFromStartToEnde) {
  ASSERT_FALSE(sound_->hasDevice());
  ASSERT_TRUE(form_->FormCreate());  // plays the start tune
  form_->window().show();
  QFile pattern(folder_.path() + "/Reihen/Pfeil.zrn");
  {
    core::PatternRecord record;
    Grid cells{};
    cells[std::size_t(gridIndex(fieldOfNumber(5)))] = 1;
    cells[std::size_t(gridIndex(fieldOfNumber(15)))] = 1;
    record.setCells(cells);
    ASSERT_TRUE(pattern.open(QIODevice::WriteOnly));
    pattern.write(reinterpret_cast<const char*>(record.bytes.data()), qint64(record.bytes.size()));
    pattern.close();
  }
  dialogs_.openAnswers.push_back(pattern.fileName());
  form_->sh_OpenMouseUp();            // the effect of the first number
  form_->Shape1MouseUp(0, 0);         // a wrong click: its effect
  EXPECT_TRUE(playToTheEnd(*form_));  // the right effects and the closing tune
  form_->sh_SoundMouseUp();           // off: stops the tune
  form_->sh_SoundMouseUp();           // on again: the start tune
  form_->sh_DeleteMouseUp();          // "Noch einmal": the start tune again
  EXPECT_TRUE(playToTheEnd(*form_));
  form_->sh_EndeMouseUp();

  EXPECT_EQ(dialogs_.messages(), std::vector<QString>{});
  EXPECT_EQ(form_->game().SoundOn, 1);
  EXPECT_EQ(terminateCalls_, 1);
}

}  // namespace
