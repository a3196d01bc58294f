// SPDX-License-Identifier: GPL-3.0-or-later
// The help behind "&Hilfe", situation by situation: the game's dialog hands
// over the text of its own situation, the real Qt dialog shows it when
// "&Hilfe" is pressed, and the game's dialogs without a topic have no help.

#include "shell/HelpTexts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <functional>
#include <ostream>

#include "platform/QtDialogs.h"
#include "tests/support/DialogScript.h"
#include "tests/support/TestGame.h"

using platform::ModalResult;
using shell::HelpTopic;
using testing_support::ShownDialog;
using testing_support::TestGame;

namespace {

// Makes the game show the dialog of one situation; returns it as it was shown.
using Situation = std::function<ShownDialog(TestGame&)>;

// Walks the recorded dialogs from newest to oldest, so file dialogs and earlier questions are
// passed over and the last message wins. The result is a copy, which lets a situation return it
// although its own local TestGame is destroyed on return. When there is no message the failure is
// recorded without stopping, and an empty ShownDialog goes back to the caller, whose own checks
// then run on it.
ShownDialog lastMessage(const TestGame& game) {
  for (auto it = game.dialogs.shown.rbegin(); it != game.dialogs.shown.rend(); ++it)
    if (it->kind == ShownDialog::Kind::Message) return *it;
  ADD_FAILURE() << "the game showed no message dialog";
  return {};
}

// Leaves the game it is given untouched, because the pattern folder must be absent from the moment
// the game is built. The answer is queued before start() since the question comes up while the
// game is starting; start()'s result is not checked here.
ShownDialog folderQuestion(TestGame&) {
  TestGame fresh(TestGame::Options{.withPatternFolder = false});
  fresh.dialogs.messageAnswers = {ModalResult::Abort};
  fresh.start();
  return lastMessage(fresh);
}

// Gets past the folder question to the warning behind it, so it builds on the same missing folder
// as folderQuestion and differs in the answer and in the obstacle on disk.
ShownDialog folderCreationFailed(TestGame&) {
  TestGame fresh(TestGame::Options{.withPatternFolder = false});
  // A plain file takes the very name the folder needs. A directory cannot be created over it,
  // whatever rights the test runs with.
  QFile blocker(fresh.appDir() + "Reihen");
  EXPECT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // The first OK agrees to create the folder, the second dismisses the warning that this failed.
  // lastMessage then returns the warning, not the question.
  fresh.dialogs.messageAnswers = {ModalResult::OK, ModalResult::OK};
  fresh.start();
  return lastMessage(fresh);
}

// Writes 40 bytes of value 1, well under the 132 bytes the help text names, so the game cannot
// read it as a pattern. There is no explicit close: QFile's destructor flushes and closes on
// return, before the game opens the path.
QString shortFile(TestGame& game) {
  const QString path = game.patternDir() + "Kurz.zrn";
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(40, '\1'));
  return path;
}

// Also used by systemOpenFailed, so it must work in either layout and relies only on the game it
// is given. The file answer has to be queued before the button's handler runs, because the handler
// asks for it at once.
ShownDialog playOpenFailed(TestGame& game) {
  EXPECT_TRUE(game.start());
  game.dialogs.openAnswers = {shortFile(game)};
  game.form().sh_OpenMouseUp();
  return lastMessage(game);
}

// Enters the designer first, so that the reading goes through the designer's own open button. The
// table expects the same topic here as while playing.
ShownDialog designOpenFailed(TestGame& game) {
  EXPECT_TRUE(game.start());
  game.form().sh_designMouseUp();
  game.dialogs.openAnswers = {shortFile(game)};
  game.form().sh_EOpenMouseUp();
  return lastMessage(game);
}

// The folder in the answer is never created, so the file cannot be opened for writing. No field
// needs to be drawn: saving the untouched drawing already reaches the write.
ShownDialog saveFailed(TestGame& game) {
  EXPECT_TRUE(game.start());
  game.form().sh_designMouseUp();
  game.dialogs.saveAnswers = {game.appDir() + "gibt-es-nicht/Neu.zrn"};
  game.form().sh_ESaveMouseUp();
  return lastMessage(game);
}

// The same situations in the system layout, whose help speaks of its own folders.
ShownDialog systemFolderCreationFailed(TestGame&) {
  TestGame fresh(TestGame::Options{.systemLayout = true});
  // Creates the parent only. The last level, "kolvex", has to stay free so that the next lines can
  // put a file where the game needs a folder.
  QDir().mkpath(fresh.homeDir() + ".local/share");
  QFile blocker(fresh.homeDir() + ".local/share/kolvex");
  EXPECT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  fresh.dialogs.messageAnswers = {ModalResult::OK};
  // Unlike a missing picture, this failure must not stop the game: the help for it promises that
  // patterns can still be opened and played.
  EXPECT_TRUE(fresh.start());
  return lastMessage(fresh);
}

// The game passed in has the default layout, which is fixed at construction, so a second one is
// built and handed to playOpenFailed.
ShownDialog systemOpenFailed(TestGame&) {
  TestGame fresh(TestGame::Options{.systemLayout = true});
  return playOpenFailed(fresh);
}

ShownDialog systemSaveFailed(TestGame&) {
  TestGame fresh(TestGame::Options{.systemLayout = true});
  EXPECT_TRUE(fresh.start());
  fresh.form().sh_designMouseUp();
  // Aims at the game's pattern folder, not at the user's own. The help expected for this case
  // points to "Meine Muster", which would be useless advice in the next situation.
  fresh.dialogs.saveAnswers = {fresh.patternDir() + "Neu.zrn"};
  fresh.form().sh_ESaveMouseUp();
  return lastMessage(fresh);
}

// "Meine Muster" itself refuses: a folder where the file would go stops root too.
ShownDialog systemSaveFailedInTheUsersOwnFolder(TestGame&) {
  TestGame fresh(TestGame::Options{.systemLayout = true});
  EXPECT_TRUE(fresh.start());
  const QString own = fresh.homeDir() + ".local/share/kolvex/Reihen/";
  // mkdir makes one level only, so "Reihen" must already exist, and this line has to stay after
  // start(). The directory bears the exact name that is saved below.
  EXPECT_TRUE(QDir().mkdir(own + "Neu.zrn"));
  fresh.form().sh_designMouseUp();
  fresh.dialogs.saveAnswers = {own + "Neu.zrn"};
  fresh.form().sh_ESaveMouseUp();
  return lastMessage(fresh);
}

// "Kolvex.ini" cut short in `folder` below the temporary folder: the user's
// own or the administrator's preset.
ShownDialog systemSettingsReadFailed(const QString& folder) {
  TestGame fresh(TestGame::Options{.systemLayout = true});
  // Must come before start(), which is when the settings are read. mkpath creates missing levels
  // and also succeeds if the folder is already there; `folder` has to end in a slash because the
  // file name is appended directly.
  EXPECT_TRUE(QDir().mkpath(fresh.root() + folder));
  QFile settings(fresh.root() + folder + "Kolvex.ini");
  EXPECT_TRUE(settings.open(QIODevice::WriteOnly));
  // 40 bytes are fewer than the 254 the help text names, so the settings count as unreadable.
  settings.write(QByteArray(40, '\1'));
  settings.close();
  fresh.dialogs.messageAnswers = {ModalResult::OK};
  // Unreadable settings give a warning, yet the game has to start all the same.
  EXPECT_TRUE(fresh.start());
  return lastMessage(fresh);
}

// This and the next situation differ in the folder alone: the same damaged file under the home
// folder must lead to SettingsNotRead, and under etc/xdg to PresetNotRead.
ShownDialog systemOwnSettingsReadFailed(TestGame&) { return systemSettingsReadFailed("home/.config/kolvex/"); }
ShownDialog systemPresetReadFailed(TestGame&) { return systemSettingsReadFailed("etc/xdg/kolvex/"); }

// The answer names a file that exists, which brings up the question before anything is written.
// Abort ends the saving there, so the question remains the last message.
ShownDialog saveOverExisting(TestGame& game) {
  EXPECT_TRUE(game.start());
  const QString existing =
      game.writePattern("Alt.zrn", {"#.........", "..........", "..........", "..........", "..........", "..........",
                                    "..........", "..........", "..........", ".........."});
  game.form().sh_designMouseUp();
  game.dialogs.saveAnswers = {existing};
  game.dialogs.messageAnswers = {ModalResult::Abort};
  game.form().sh_ESaveMouseUp();
  return lastMessage(game);
}

// The dialogs without a topic: the question about an unsaved drawing, on
// "Fertig" and on closing the window, and the message about a missing picture.
ShownDialog unsavedDrawingOnFinish(TestGame& game) {
  EXPECT_TRUE(game.start());
  game.form().sh_designMouseUp();
  // One toggled field makes the drawing differ from what is saved; the question is about exactly
  // that.
  game.form().DesignToggle({0, 0});
  game.dialogs.messageAnswers = {ModalResult::Cancel};
  game.form().sh_EFertigMouseUp();
  return lastMessage(game);
}

ShownDialog unsavedDrawingOnClose(TestGame& game) {
  EXPECT_TRUE(game.start());
  game.form().sh_designMouseUp();
  game.form().DesignToggle({0, 0});
  game.dialogs.messageAnswers = {ModalResult::Cancel};
  // Cancel must keep the window open, hence the false. The question is shown inside this call, so
  // its answer is queued beforehand.
  EXPECT_FALSE(game.form().FormCloseQuery());
  return lastMessage(game);
}

ShownDialog pictureMissing(TestGame&) {
  TestGame fresh;
  // Has to happen between construction, which provides the pictures, and start(), which misses
  // this one, shows the message and returns false.
  EXPECT_TRUE(QFile::remove(fresh.pictureDir() + "ic_printer.bmp"));
  EXPECT_FALSE(fresh.start());
  return lastMessage(fresh);
}

// Shows `dialog` as recorded on the real Qt dialog (whose title is `title`),
// presses "&Hilfe" and returns what the help box said.
QString helpShownByTheRealDialog(const ShownDialog& dialog, const QString& title) {
  using testing_support::click;
  platform::QtDialogs dialogs;
  QString helpShown;
  // The script must exist before messageDlg is called, because that call returns only once the
  // dialog is closed. Its steps run in order: press the button, read and accept the help box, then
  // close the first dialog, which is still open behind it.
  testing_support::DialogScript script({
      {title, click("&Hilfe")},
      {QStringLiteral("Hilfe"),
       [&helpShown](QMessageBox& help) {
         helpShown = help.text();
         help.accept();
       }},
      {title, testing_support::closeThroughTheWindowSystem},
  });
  // The recorded values are passed on unchanged, so the Qt dialog is tested with what the game
  // really asked for.
  dialogs.messageDlg(dialog.text, dialog.type, dialog.buttons, dialog.helpContext, dialog.helpText, dialog.escape);
  // An empty list means that every step met its dialog. Without this check a help box that never
  // appeared would show up only as an empty text.
  EXPECT_EQ(script.failures(), std::vector<std::string>{});
  return helpShown;
}

// One row of the table below: how to bring the dialog about, and what it and its help must look
// like. The last two fields have defaults, so rows for the portable layout can leave them out; a
// row that sets mustNotSay has to name its layout too.
struct HelpCase {
  const char* name;
  Situation situation;
  // In the table the questions titled "Information" carry 909 and the warnings titled "Warnung"
  // carry 900.
  int helpContext;
  const char* title;  // of the dialog, as Qt shows it
  HelpTopic topic;
  // Phrases in UTF-8 that have to occur literally in the help text, quotation marks and case
  // included.
  std::vector<const char*> mustExplain;
  shell::Layout layout = shell::Layout::Portable;
  std::vector<const char*> mustNotSay{};
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name for a failing
// case; otherwise it would dump the struct's bytes.
void PrintTo(const HelpCase& c, std::ostream* out) { *out << c.name; }

class HelpForTheGamesDialogs : public testing::TestWithParam<HelpCase> {};

TEST_P(HelpForTheGamesDialogs, ExplainsTheSituationForTheTeacher) {
  TestGame game;
  const ShownDialog dialog = GetParam().situation(game);
  // Stops here on a mismatch, since another context means another dialog came up and the checks
  // below would only confuse. The dialog's text is printed to tell which one it was.
  ASSERT_EQ(dialog.helpContext, GetParam().helpContext) << dialog.text.toStdString();
  EXPECT_NE(std::find(dialog.buttons.begin(), dialog.buttons.end(), platform::MsgDlgBtn::Help), dialog.buttons.end());

  // Equality ties the dialog to its topic and layout; the phrase checks below then guard the
  // wording itself. Both are needed, as this line alone would pass with any text stored under the
  // topic.
  EXPECT_EQ(dialog.helpText, shell::helpText(GetParam().topic, GetParam().layout)) << dialog.text.toStdString();
  for (const char* phrase : GetParam().mustExplain)
    EXPECT_TRUE(dialog.helpText.contains(QString::fromUtf8(phrase))) << "missing \"" << phrase << "\" for the dialog\n"
                                                                     << dialog.text.toStdString();
  for (const char* phrase : GetParam().mustNotSay)
    EXPECT_FALSE(dialog.helpText.contains(QString::fromUtf8(phrase))) << "\"" << phrase << "\" for the dialog\n"
                                                                      << dialog.text.toStdString();
  // Closes the chain: the text recorded from the game must come out of the real help box
  // unaltered.
  EXPECT_EQ(helpShownByTheRealDialog(dialog, QString::fromUtf8(GetParam().title)), dialog.helpText);
}

// The name generator at the end puts each row's name into the test's name, so names must be unique
// and consist of letters and digits. Several rows share a topic on purpose: PatternNotRead is
// expected while playing, while designing and in the system layout, where the layout field selects
// the text to compare with.
INSTANTIATE_TEST_SUITE_P(
    Situations, HelpForTheGamesDialogs,
    testing::Values(HelpCase{"FolderQuestion",
                             folderQuestion,
                             909,
                             "Information",
                             HelpTopic::PatternFolderMissing,
                             {"„Reihen“", "Muster", "neben dem Programm", "„OK“ legt"}},
                    HelpCase{"FolderCreationFailed",
                             folderCreationFailed,
                             900,
                             "Warnung",
                             HelpTopic::PatternFolderNotMade,
                             {"nicht angelegt", "Schreibrechte", "schreibgeschützt", "Administrator"}},
                    HelpCase{"ReadFailedWhilePlaying",
                             playOpenFailed,
                             900,
                             "Warnung",
                             HelpTopic::PatternNotRead,
                             {"kein Muster", "132 Bytes", "keine Rechte"}},
                    HelpCase{"ReadFailedWhileDesigning",
                             designOpenFailed,
                             900,
                             "Warnung",
                             HelpTopic::PatternNotRead,
                             {"kein Muster", "132 Bytes", "keine Rechte"}},
                    HelpCase{"WriteFailed",
                             saveFailed,
                             900,
                             "Warnung",
                             HelpTopic::PatternNotWritten,
                             {"voll", "schreibgeschützt", "anderen Ordner"}},
                    HelpCase{"OverwriteQuestion",
                             saveOverExisting,
                             909,
                             "Information",
                             HelpTopic::OverwritePattern,
                             {"überschreibt", "ersetzt", "„Abbrechen“ lässt das alte Muster", "anderen Namen"}},
                    HelpCase{"SystemFolderCreationFailed",
                             systemFolderCreationFailed,
                             900,
                             "Warnung",
                             HelpTopic::PatternFolderNotMade,
                             {"nicht angelegt", "persönlichen Ordner", "trotzdem öffnen und spielen", "Administrator"},
                             shell::Layout::System},
                    HelpCase{"SystemReadFailed",
                             systemOpenFailed,
                             900,
                             "Warnung",
                             HelpTopic::PatternNotRead,
                             {"kein Muster", "132 Bytes", "„Muster des Spiels“ oder „Meine Muster“"},
                             shell::Layout::System},
                    HelpCase{"SystemWriteFailed",
                             systemSaveFailed,
                             900,
                             "Warnung",
                             HelpTopic::PatternNotWritten,
                             {"installierten Spiel", "voll", "„Meine Muster“", "unter seinem Namen"},
                             shell::Layout::System},
                    // Not back to the folder that has just refused.
                    HelpCase{"SystemWriteFailedInTheUsersOwnFolder",
                             systemSaveFailedInTheUsersOwnFolder,
                             900,
                             "Warnung",
                             HelpTopic::OwnPatternNotWritten,
                             {"„Meine Muster“", "voll", "schreibgeschützt", "anderen Ordner", "Administrator"},
                             shell::Layout::System,
                             {"wählen Sie links „Meine Muster“"}},
                    HelpCase{"SystemOwnSettingsReadFailed",
                             systemOwnSettingsReadFailed,
                             900,
                             "Warnung",
                             HelpTopic::SettingsNotRead,
                             {"eigenen Einstellungen", "254 Bytes", "„Ende“", "Voreinstellungen"},
                             shell::Layout::System,
                             {"Ihre Administratorin oder Ihr Administrator für alle"}},
                    HelpCase{"SystemPresetReadFailed",
                             systemPresetReadFailed,
                             900,
                             "Warnung",
                             HelpTopic::PresetNotRead,
                             {"Voreinstellungen", "Administratorin oder Ihr Administrator für alle", "254 Bytes",
                              "„Ende“", "erneuern oder zu entfernen"},
                             shell::Layout::System,
                             {"Ihre eigenen Einstellungen für dieses Spiel konnten nicht"}}),
    [](const testing::TestParamInfo<HelpCase>& info) { return std::string(info.param.name); });

struct NoHelpCase {
  const char* name;
  Situation situation;
};

void PrintTo(const NoHelpCase& c, std::ostream* out) { *out << c.name; }

class DialogsWithoutHelp : public testing::TestWithParam<NoHelpCase> {};

// Help written for another situation would mislead the teacher more than none.
TEST_P(DialogsWithoutHelp, OfferNone) {
  TestGame game;
  const ShownDialog dialog = GetParam().situation(game);
  // lastMessage returns an empty ShownDialog when it finds nothing, so the kind is settled before
  // the checks for absence, which an empty record might satisfy.
  ASSERT_EQ(dialog.kind, ShownDialog::Kind::Message);
  EXPECT_EQ(std::find(dialog.buttons.begin(), dialog.buttons.end(), platform::MsgDlgBtn::Help), dialog.buttons.end())
      << dialog.text.toStdString();
  // Checked besides the button, so that no text is handed over that the dialog has no way to show.
  EXPECT_TRUE(dialog.helpText.isEmpty()) << dialog.text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Situations, DialogsWithoutHelp,
                         testing::Values(NoHelpCase{"UnsavedDrawingOnFinish", unsavedDrawingOnFinish},
                                         NoHelpCase{"UnsavedDrawingOnClose", unsavedDrawingOnClose},
                                         NoHelpCase{"PictureMissing", pictureMissing}),
                         [](const testing::TestParamInfo<NoHelpCase>& info) { return std::string(info.param.name); });

TEST(HelpTexts, EachSituationHasItsOwnText) {
  // The list is kept by hand: a new topic is covered only once it is added here.
  const HelpTopic topics[] = {HelpTopic::PatternFolderMissing, HelpTopic::PatternFolderNotMade,
                              HelpTopic::PatternNotRead,       HelpTopic::PatternNotWritten,
                              HelpTopic::OverwritePattern,     HelpTopic::OwnPatternNotWritten,
                              HelpTopic::SettingsNotRead,      HelpTopic::PresetNotRead};
  for (std::size_t i = 0; i < std::size(topics); ++i) {
    const QString text = shell::helpText(topics[i]);
    EXPECT_FALSE(text.isEmpty()) << i;
    // Starting from the topics before i compares each pair once, 28 pairs for the eight topics.
    // The next loop repeats this for the system layout, where two rows of the table above could
    // otherwise pass with the same text.
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(text, shell::helpText(topics[j])) << i << " and " << j;
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_NE(shell::helpText(topics[i], shell::Layout::System), shell::helpText(topics[j], shell::Layout::System))
          << i << " and " << j << " in the system layout";
  }
}

}  // namespace
