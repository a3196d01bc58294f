// The "&Hilfe" texts are chosen by help context and the start of the message,
// so each case here takes its message from the game's own dialog, as shown:
// a reworded message that would leave its help button empty fails here.

#include "shell/HelpTexts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "tests/support/TestGame.h"

using platform::ModalResult;
using testing_support::ShownDialog;
using testing_support::TestGame;

namespace {

// Makes the game show the dialog of one situation; returns it as it was shown.
using Situation = std::function<ShownDialog(TestGame&)>;

ShownDialog lastMessage(const TestGame& game) {
  for (auto it = game.dialogs.shown.rbegin(); it != game.dialogs.shown.rend(); ++it)
    if (it->kind == ShownDialog::Kind::Message) return *it;
  ADD_FAILURE() << "the game showed no message dialog";
  return {};
}

ShownDialog folderQuestion(TestGame&) {
  TestGame fresh(TestGame::Options{.withPatternFolder = false});
  fresh.dialogs.messageAnswers = {ModalResult::Abort};
  fresh.start();
  return lastMessage(fresh);
}

ShownDialog folderCreationFailed(TestGame&) {
  TestGame fresh(TestGame::Options{.withPatternFolder = false});
  QFile blocker(fresh.appDir() + "Reihen");
  EXPECT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  fresh.dialogs.messageAnswers = {ModalResult::OK, ModalResult::OK};
  fresh.start();
  return lastMessage(fresh);
}

QString shortFile(TestGame& game) {
  const QString path = game.patternDir() + "Kurz.zrn";
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(40, '\1'));
  return path;
}

ShownDialog playOpenFailed(TestGame& game) {
  EXPECT_TRUE(game.start());
  game.dialogs.openAnswers = {shortFile(game)};
  game.form().sh_OpenMouseUp();
  return lastMessage(game);
}

ShownDialog designOpenFailed(TestGame& game) {
  EXPECT_TRUE(game.start());
  game.form().sh_designMouseUp();
  game.dialogs.openAnswers = {shortFile(game)};
  game.form().sh_EOpenMouseUp();
  return lastMessage(game);
}

ShownDialog saveFailed(TestGame& game) {
  EXPECT_TRUE(game.start());
  game.form().sh_designMouseUp();
  game.dialogs.saveAnswers = {game.appDir() + "gibt-es-nicht/Neu.zrn"};
  game.form().sh_ESaveMouseUp();
  return lastMessage(game);
}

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

struct HelpCase {
  const char* name;
  Situation situation;
  int helpContext;
  std::vector<const char*> mustExplain;
};

class HelpForTheGamesDialogs : public testing::TestWithParam<HelpCase> {};

TEST_P(HelpForTheGamesDialogs, ExplainsTheSituationForTheTeacher) {
  TestGame game;
  const ShownDialog dialog = GetParam().situation(game);
  ASSERT_EQ(dialog.helpContext, GetParam().helpContext) << dialog.text.toStdString();
  EXPECT_NE(std::find(dialog.buttons.begin(), dialog.buttons.end(), platform::MsgDlgBtn::Help), dialog.buttons.end());

  const QString help = shell::helpText(dialog.helpContext, dialog.text);
  for (const char* phrase : GetParam().mustExplain)
    EXPECT_TRUE(help.contains(QString::fromUtf8(phrase))) << "missing \"" << phrase << "\" for the dialog\n"
                                                          << dialog.text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Situations, HelpForTheGamesDialogs,
    testing::Values(
        HelpCase{"FolderQuestion", folderQuestion, 909, {"„Reihen“", "Muster", "neben dem Programm", "„OK“ legt"}},
        HelpCase{"FolderCreationFailed",
                 folderCreationFailed,
                 900,
                 {"nicht angelegt", "Schreibrechte", "schreibgeschützt", "Administrator"}},
        HelpCase{"ReadFailedWhilePlaying", playOpenFailed, 900, {"kein Muster", "132 Bytes", "keine Rechte"}},
        HelpCase{"ReadFailedWhileDesigning", designOpenFailed, 900, {"kein Muster", "132 Bytes", "keine Rechte"}},
        HelpCase{"WriteFailed", saveFailed, 900, {"voll", "schreibgeschützt", "anderen Ordner"}},
        HelpCase{"OverwriteQuestion",
                 saveOverExisting,
                 909,
                 {"überschreibt", "ersetzt", "„Abbrechen“ lässt das alte Muster", "anderen Namen"}}),
    [](const testing::TestParamInfo<HelpCase>& info) { return std::string(info.param.name); });

TEST(HelpTexts, EachSituationHasItsOwnText) {
  const QString texts[] = {
      shell::helpText(909, "Verzeichnis /x/Reihen/\r\rnoch nicht vorhanden. Lege es neu an!"),
      shell::helpText(900, "Fehler beim Erzeugen von \r\r     /x/Reihen/\r\rEventuell Rechte im Netz prüfen."),
      shell::helpText(900, "Fehler beim Lesen der Datei \r\r     /x/a.zrn"),
      shell::helpText(900, "Fehler beim Schreiben der Datei \r\r     /x/a.zrn"),
      shell::helpText(909, "Datei schon vorhanden!\r\rSoll ich sie überschreiben?"),
  };
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    EXPECT_FALSE(texts[i].isEmpty()) << i;
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(texts[i], texts[j]) << i << " and " << j;
  }
}

struct SilentCase {
  const char* name;
  int helpContext;
  const char* message;
};

class HelpTextsOutsideTheirSituation : public testing::TestWithParam<SilentCase> {};

// An empty text makes the dialog say that there is no help, rather than
// explaining some other situation.
TEST_P(HelpTextsOutsideTheirSituation, AreNotShown) {
  EXPECT_TRUE(shell::helpText(GetParam().helpContext, QString::fromUtf8(GetParam().message)).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HelpTextsOutsideTheirSituation,
    testing::Values(SilentCase{"FolderQuestionUnderTheFailureContext", 900, "Verzeichnis /x/Reihen/\r\rnoch nicht"},
                    SilentCase{"ReadErrorUnderTheQuestionContext", 909, "Fehler beim Lesen der Datei \r\r     /x"},
                    SilentCase{"UnsavedDesignQuestion", 0, "Muster noch nicht gespeichert!\r\rMuster speichern?"},
                    SilentCase{"UnknownMessage", 900, "Etwas ganz anderes"},
                    SilentCase{"MessageStartAppearingLater", 909, "Achtung: Datei schon vorhanden!"}),
    [](const testing::TestParamInfo<SilentCase>& info) { return std::string(info.param.name); });

}  // namespace
