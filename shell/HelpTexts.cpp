// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/HelpTexts.h"

namespace shell {

namespace {

// The two layouts need separate texts because the folder that failed lies in different places:
// gameFoldersFor puts ownPatterns below the user's XDG data folder in the system layout and beside
// the program in the portable one. A change to either path has to be followed here by hand.
QString folderNotMade(Layout layout) {
  // Only the user's own patterns are affected here. The shipped ones lie in the install, so the
  // text can still offer them for playing. A file named "kolvex" counts as a cause too, because
  // ownPatterns ends in "kolvex/Reihen/" and a file of either name blocks the folder.
  if (layout == Layout::System)
    return QString::fromUtf8(
        "Der Ordner „Reihen“ für Ihre eigenen Muster konnte in Ihrem persönlichen Ordner nicht angelegt "
        "werden. Die Muster des Spiels können Sie trotzdem öffnen und spielen.\n\n"
        "Mögliche Gründe:\n"
        "• Ihr persönlicher Ordner ist voll oder schreibgeschützt (zum Beispiel bei einem Gastzugang oder "
        "auf einem Netzlaufwerk der Schule).\n"
        "• Dort liegt schon eine Datei mit dem Namen „Reihen“ oder „kolvex“.\n\n"
        "Bitten Sie Ihre Administratorin oder Ihren Administrator um Schreibrechte in Ihrem persönlichen "
        "Ordner. Bis dahin können Sie eigene Muster mit „Speichern“ in einem anderen Ordner ablegen, in dem "
        "Sie schreiben dürfen.");
  // Shipped and own patterns share one folder in this layout, so nothing is said about the game's
  // patterns still being there. Copying the whole game folder elsewhere works as advice because
  // every path but the view file's is built from the program's folder.
  return QString::fromUtf8(
      "Der Ordner „Reihen“ für die Muster konnte neben dem Programm nicht angelegt werden.\n\n"
      "Mögliche Gründe:\n"
      "• Sie dürfen in diesem Ordner nicht schreiben (zum Beispiel in einem Programmordner des Systems "
      "oder auf einem Netzlaufwerk der Schule).\n"
      "• Das Spiel liegt auf einem schreibgeschützten Datenträger (CD, USB-Stick mit Schreibschutz, "
      "Netzlaufwerk nur zum Lesen).\n"
      "• Dort liegt schon eine Datei mit dem Namen „Reihen“.\n\n"
      "Bitten Sie Ihre Administratorin oder Ihren Administrator, den Ordner „Reihen“ neben dem Programm "
      "anzulegen und Ihnen Schreibrechte darauf zu geben, oder kopieren Sie den ganzen Spielordner an "
      "einen Ort, an dem Sie schreiben dürfen, zum Beispiel in Ihren persönlichen Ordner.");
}

QString notRead(Layout layout) {
  // Both layouts share these reasons. The text ends in a blank line so that the advice appended
  // below starts a new paragraph. The ending and the 132 bytes are plain words here and do not
  // follow a change of the file format.
  const QString reasons = QString::fromUtf8(
      "Die gewählte Datei konnte nicht als Muster geladen werden.\n\n"
      "Mögliche Gründe:\n"
      "• Die Datei ist kein Muster dieses Spiels. Muster sind Dateien mit der Endung „.zrn“, wie sie das "
      "Spiel selbst speichert.\n"
      "• Die Datei ist kürzer als 132 Bytes, also unvollständig, zum Beispiel nach einem abgebrochenen "
      "Kopieren.\n"
      "• Die Datei gibt es nicht (mehr), oder ihr Name wurde falsch eingetippt.\n"
      "• Sie haben keine Rechte, die Datei zu lesen.\n\n");
  // The advice sends a redrawn pattern to "Meine Muster", even under the same name, because the
  // folder of the shipped patterns belongs to the install and is not written.
  if (layout == Layout::System)
    return reasons + QString::fromUtf8(
                         "Wählen Sie ein anderes Muster, am besten unter „Muster des Spiels“ oder „Meine Muster“ "
                         "links im Dialog. Ein unbrauchbares Muster können Sie mit „Entwerfen“ neu zeichnen und "
                         "unter demselben Namen in „Meine Muster“ speichern; fehlende Leserechte kann Ihre "
                         "Administratorin oder Ihr Administrator vergeben.");
  // With a single "Reihen" for all patterns, saving under the same name replaces the unusable file
  // itself.
  return reasons + QString::fromUtf8(
                       "Wählen Sie ein anderes Muster, am besten aus dem Ordner „Reihen“ neben dem Programm. Ein "
                       "unbrauchbares Muster können Sie mit „Entwerfen“ neu zeichnen und unter demselben "
                       "Namen speichern; fehlende Leserechte kann Ihre Administratorin oder Ihr Administrator "
                       "vergeben.");
}

// The cause of the failure is not passed in, so the text lists the possible ones. Its promise that
// an existing file is unchanged has to be kept by the code that writes patterns.
QString notWritten(Layout layout) {
  // Stops right after the list's heading with a single line break, so each branch must continue
  // with a bullet.
  const QString lead = QString::fromUtf8(
      "Das Muster konnte nicht gespeichert werden. Eine schon vorhandene Datei dieses Namens ist "
      "unverändert geblieben.\n\n"
      "Mögliche Gründe:\n");
  // The first bullet exists only here, since only the system layout has install folders. Pointing
  // to "Meine Muster" helps because showWriteError picks this text only when the refused path lies
  // outside that folder.
  if (layout == Layout::System)
    return lead + QString::fromUtf8(
                      "• Der Ordner gehört zum installierten Spiel, wie „Muster des Spiels“: Dort wird nichts "
                      "gespeichert.\n"
                      "• Der Datenträger ist voll.\n"
                      "• Der Ordner ist schreibgeschützt, oder Sie dürfen in ihm nicht schreiben.\n\n"
                      "Ihr Entwurf bleibt auf dem Bildschirm. Klicken Sie noch einmal auf „Speichern“ und "
                      "wählen Sie links „Meine Muster“: Dort liegen Ihre eigenen Muster, auch ein geändertes "
                      "Muster des Spiels unter seinem Namen.");
  return lead + QString::fromUtf8(
                    "• Der Datenträger ist voll.\n"
                    "• Der Ordner oder der ganze Datenträger ist schreibgeschützt (CD, USB-Stick mit "
                    "Schreibschutz, Netzlaufwerk nur zum Lesen).\n"
                    "• Sie dürfen in diesem Ordner nicht schreiben.\n\n"
                    "Ihr Entwurf bleibt auf dem Bildschirm. Klicken Sie noch einmal auf „Speichern“ und "
                    "wählen Sie dabei einen anderen Ordner, zum Beispiel Ihren persönlichen Ordner, oder bitten "
                    "Sie Ihre Administratorin oder Ihren Administrator um Schreibrechte für den Ordner „Reihen“.");
}

// Takes no layout: showWriteError asks for it in the system layout alone. As "Meine Muster" itself
// refused the file, the advice names another place, such as a USB stick.
QString ownPatternNotWritten() {
  return QString::fromUtf8(
      "Das Muster konnte in „Meine Muster“, Ihrem eigenen Ordner für Muster, nicht gespeichert werden. Eine schon "
      "vorhandene Datei dieses Namens ist unverändert geblieben.\n\n"
      "Mögliche Gründe:\n"
      "• Der Datenträger ist voll.\n"
      "• Ihr persönlicher Ordner ist schreibgeschützt (zum Beispiel bei einem Gastzugang oder auf einem "
      "Netzlaufwerk der Schule), oder Sie dürfen in „Meine Muster“ nicht schreiben.\n"
      "• Die vorhandene Datei dieses Namens ist schreibgeschützt.\n\n"
      "Ihr Entwurf bleibt auf dem Bildschirm. Klicken Sie noch einmal auf „Speichern“ und wählen Sie einen anderen "
      "Ordner, in dem Sie schreiben dürfen, zum Beispiel einen USB-Stick. Schreibrechte für „Meine Muster“ kann "
      "Ihre Administratorin oder Ihr Administrator vergeben.");
}

// What both settings files have in common: why a read fails, and what the
// game does then.
QString settingsReasons() {
  // The trailing space is needed: both callers append a sentence beginning "Mit „Ende“", whose
  // "es" refers back to "Das Spiel" in the last sentence here. Rewording that subject would break
  // both texts.
  return QString::fromUtf8(
      "Mögliche Gründe:\n"
      "• Die Datei ist beschädigt oder kürzer als 254 Bytes, zum Beispiel nach einem abgebrochenen Kopieren.\n"
      "• Sie dürfen die Datei nicht lesen, oder sie ist keine gewöhnliche Datei.\n\n"
      "Das Spiel beginnt mit den üblichen Einstellungen: Ton an und „Leicht“. ");
}

// For the user's own file, which stands before the administrator's presets. That is why deleting
// it is offered as a way back to them.
QString settingsNotRead() {
  return QString::fromUtf8(
             "Ihre eigenen Einstellungen für dieses Spiel konnten nicht gelesen werden. Die genannte Datei gilt nur "
             "für Sie.\n\n") +
         settingsReasons() +
         QString::fromUtf8(
             "Mit „Ende“ ersetzt es die Datei durch Ihre Einstellungen, wenn sie eine gewöhnliche Datei und nicht "
             "schreibgeschützt ist. Löschen Sie die Datei, gelten beim nächsten Start wieder die Voreinstellungen "
             "Ihrer Administratorin oder Ihres Administrators, falls es welche gibt.");
}

// Presets count only for a user without settings, so the text can say that the message stops once
// "Ende" has saved the user's own file.
QString presetNotRead() {
  return QString::fromUtf8(
             "Die Voreinstellungen für dieses Spiel konnten nicht gelesen werden. Die genannte Datei hat Ihre "
             "Administratorin oder Ihr Administrator für alle Benutzerinnen und Benutzer dieses Computers angelegt; "
             "eigene Einstellungen haben Sie noch nicht.\n\n") +
         settingsReasons() +
         QString::fromUtf8(
             "Mit „Ende“ speichert es Ihre eigenen Einstellungen in Ihrem persönlichen Ordner; danach erscheint diese "
             "Meldung für Sie nicht mehr.\n\n"
             "Bitten Sie Ihre Administratorin oder Ihren Administrator, die Voreinstellungen zu erneuern oder zu "
             "entfernen.");
}

}  // namespace

// Builds the text anew on each call and shows nothing itself; the caller hands the result to the
// dialog. Only the three topics passed on with the layout differ between layouts.
QString helpText(HelpTopic topic, Layout layout) {
  // There is no default label, so a compiler that checks enum switches can warn when a new topic
  // has no text.
  switch (topic) {
    // What is said of "OK" and "Abbrechen" must match what the dialog's caller does with these
    // answers: make an empty folder, or end the game.
    case HelpTopic::PatternFolderMissing:
      return QString::fromUtf8(
          "Im Ordner „Reihen“ liegen die Muster des Spiels: die Bilder, welche die Kinder Zahl für Zahl ausmalen, "
          "und die Muster, die Sie selbst entwerfen und speichern (Dateien mit der Endung „.zrn“).\n\n"
          "Das Spiel sucht diesen Ordner direkt neben dem Programm. Er fehlt, wenn das Programm ohne seinen "
          "Ordner kopiert oder der Ordner gelöscht oder umbenannt wurde.\n\n"
          "„OK“ legt den Ordner neben dem Programm leer an; danach können Sie Muster entwerfen oder "
          "„.zrn“-Dateien hineinkopieren. Haben Sie den Ordner noch an anderer Stelle, wählen Sie "
          "„Abbrechen“ und kopieren ihn zurück neben das Programm; „Abbrechen“ beendet das Spiel, ohne "
          "etwas anzulegen.");
    case HelpTopic::PatternFolderNotMade: return folderNotMade(layout);
    case HelpTopic::PatternNotRead: return notRead(layout);
    case HelpTopic::PatternNotWritten: return notWritten(layout);
    // Matches confirmOverwrite, where only "OK" lets the save replace the file.
    case HelpTopic::OverwritePattern:
      return QString::fromUtf8(
          "Unter diesem Namen gibt es schon ein Muster.\n\n"
          "„OK“ überschreibt die Datei: Das alte Muster wird durch Ihren neuen Entwurf ersetzt und ist "
          "danach nicht mehr da.\n\n"
          "„Abbrechen“ lässt das alte Muster unverändert. Ihr Entwurf bleibt auf dem Bildschirm; speichern "
          "Sie ihn dann noch einmal unter einem anderen Namen.");
    case HelpTopic::OwnPatternNotWritten: return ownPatternNotWritten();
    case HelpTopic::SettingsNotRead: return settingsNotRead();
    case HelpTopic::PresetNotRead: return presetNotRead();
  }
  // Reached only by a value that is none of the enumerators; the help is then an empty string.
  return {};
}

}  // namespace shell
