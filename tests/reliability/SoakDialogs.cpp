// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reliability/SoakDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace reliability {

namespace {

using platform::ModalResult;

// Answers the game's dialogs at random during a soak run and checks that the game reports what it
// should. A file dialog notes the chosen path and what ought to follow as a pending read or save;
// messageDlg matches each message against those notes, and settle judges what is left once the
// next file, colour or save-drawing dialog comes. Mismatches go to the findings and the run goes
// on. The message texts here must equal the game's exactly, because they are how a message is
// recognised.
const QString kReadError = QStringLiteral("Fehler beim Lesen der Datei \r\r     ");
const QString kWriteError = QStringLiteral("Fehler beim Schreiben der Datei \r\r     ");
const QString kOverwrite = QString::fromUtf8("Datei schon vorhanden!\r\rSoll ich sie überschreiben?");
const QString kSaveDrawing = QStringLiteral("Muster noch nicht gespeichert!\r\rMuster speichern?");

// A file that cannot be opened gives the same empty array as an empty one, so callers can compare
// contents without checking first.
QByteArray contentOrNothing(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

std::string text(const QString& message) { return message.toUtf8().toStdString(); }

}  // namespace

SoakDialogs::SoakDialogs(std::mt19937_64& random, SoakFiles& files, SoakPrinter& printer,
                         std::vector<std::string>& findings)
    : random_(random), files_(files), printer_(printer), findings_(findings) {}

bool SoakDialogs::chance(double probability) { return std::bernoulli_distribution(probability)(random_); }

void SoakDialogs::find(const std::string& what) { findings_.push_back(what); }

// Resets only what belongs to one event. A pending read or save stays, to be judged by the next
// settle().
void SoakDialogs::startEvent() {
  drawingLetGo_ = false;
  drawingsSaved_.clear();
  shown.clear();  // the checks below look at each dialog as it comes
}

std::optional<QString> SoakDialogs::openFile(const platform::FileDialogSetup& setup) {
  // The previous read or save has to be judged before this dialog replaces its notes.
  settle();
  if (whileOpen_) whileOpen_();
  if (chance(0.15)) {
    ++figures_["open.cancelled"];
    openAnswers.push_back(std::nullopt);
  } else {
    const SoakFiles::Choice choice = files_.fileToOpen();
    ++figures_[choice.good ? "open.good" : "open.bad"];
    // Kept until a read error arrives or settle() runs: a bad file must bring the error, a good
    // one must not.
    pendingRead_ = choice;
    openAnswers.push_back(choice.path);
  }
  return ScriptedDialogs::openFile(setup);
}

// The record the save writes: the reserved bytes of the last file read, the
// colour and the grid as they are when the teacher confirms the dialog.
QByteArray SoakDialogs::expectedPatternFile() const {
  // A copy, so setting the colour and grid here leaves the game's own record as it was.
  core::PatternRecord record = form_->game().PatternRecord;
  record.setColor(form_->game().PaintColor);
  record.setCells(form_->game().Pattern);
  return QByteArray(reinterpret_cast<const char*>(record.bytes.data()), qsizetype(record.bytes.size()));
}

std::optional<QString> SoakDialogs::saveFile(const platform::FileDialogSetup& setup) {
  settle();
  if (whileOpen_) whileOpen_();
  if (chance(0.15)) {
    ++figures_["save.cancelled"];
    saveAnswers.push_back(std::nullopt);
    return ScriptedDialogs::saveFile(setup);
  }
  saveAnswers.push_back(files_.fileToSaveAs().path);
  // The notes below use the returned path, not the queued one, because that is the name the game
  // will write to.
  const std::optional<QString> answer = ScriptedDialogs::saveFile(setup);  // adds a missing extension
  const QFileInfo target(*answer);
  PendingSave save;
  save.path = *answer;
  save.good = target.dir().exists() && !target.isDir();
  save.scratch = files_.isScratch(*answer);
  save.existedAsFile = target.isFile();
  // Taken before the game writes, so that a declined save can be shown to have changed nothing.
  save.before = contentOrNothing(*answer);
  save.expected = expectedPatternFile();
  save.cells = form_->game().Pattern;
  pendingSave_ = save;
  return answer;
}

std::optional<core::TColor> SoakDialogs::chooseColor(core::TColor initial) {
  settle();
  if (whileOpen_) whileOpen_();
  if (chance(0.3)) {
    ++figures_["colour.cancelled"];
    colorAnswers.push_back(std::nullopt);
  } else {
    ++figures_["colour.chosen"];
    const auto channel = [this] { return std::uniform_int_distribution<int>(0, 255)(random_); };
    colorAnswers.push_back(core::rgb(channel(), channel(), channel()));
  }
  return ScriptedDialogs::chooseColor(initial);
}

// Sorts the message by its text, checks that the pending notes justify it, then queues an answer
// for the base class to give. Apart from the save-drawing question it does not call settle(),
// since the other messages belong to the read, save or print job still pending.
platform::ModalResult SoakDialogs::messageDlg(const QString& message, platform::MsgDlgType type,
                                              const platform::MsgDlgButtons& buttons, int helpContext,
                                              const QString& helpText, platform::EscapeKey escape) {
  if (whileOpen_) whileOpen_();
  ModalResult answer = ModalResult::OK;
  if (message.startsWith(kReadError)) {
    const QString path = message.mid(kReadError.size());
    if (!pendingRead_ || pendingRead_->path != path)
      find("read error for a file not chosen: " + text(path));
    else if (pendingRead_->good)
      find("read error for a good pattern file: " + text(path));
    else
      ++figures_["read.error.reported"];
    // Dropped even after a mismatch, so settle() does not report the same read a second time.
    pendingRead_.reset();
  } else if (message == kOverwrite) {
    if (!pendingSave_ || !pendingSave_->existedAsFile) {
      find("overwrite question without an existing file to save over");
      answer = ModalResult::Abort;
    } else {
      pendingSave_->asked = true;
      // Only the soak's own scratch files may be replaced.
      if (pendingSave_->scratch && chance(0.7)) {
        answer = ModalResult::OK;
      } else {
        answer = chance(0.5) ? ModalResult::Abort : ModalResult::Cancel;
        // Abort and Cancel both count as declining; settleSave() then expects the old contents.
        pendingSave_->declined = true;
        ++figures_["save.overwrite.declined"];
      }
    }
  } else if (message.startsWith(kWriteError)) {
    const QString path = message.mid(kWriteError.size());
    if (!pendingSave_ || pendingSave_->path != path)
      find("write error for a file not chosen: " + text(path));
    else if (pendingSave_->good)
      find("write error for a place a file can go: " + text(path));
    else
      ++figures_["write.error.reported"];
    if (pendingSave_) pendingSave_->reported = true;
  } else if (!printer_.lastFailure().isEmpty() && message == printer_.lastFailure()) {
    ++figures_["print.refusal.reported"];
    // Marks the refusal as reported; left standing, settle() would call it unreported.
    printer_.clearFailure();
  } else if (message == kSaveDrawing) {
    settle();
    if (form_->game().GameState != core::gsDesign || !form_->game().DesignDirty)
      find("asked to save a drawing outside the designer or with nothing changed");
    const double roll = std::uniform_real_distribution<double>(0, 1)(random_);
    // Half of the rolls save, four in ten discard and one in ten cancels: 0.7 gives No, 0.95 gives
    // Cancel.
    answer = roll < 0.5 ? ModalResult::Yes : roll < 0.9 ? ModalResult::No : ModalResult::Cancel;
    // Only "&Nein" lets the drawing go. Cancel is "Abbrechen" where the
    // question offers it (closing the window, "Neu", "Öffnen") and the
    // question closed unanswered where it does not ("Fertig"): both keep it.
    if (answer == ModalResult::No) drawingLetGo_ = true;
    ++figures_[answer == ModalResult::Yes  ? "finish.save"
               : answer == ModalResult::No ? "finish.discard"
                                           : "finish.taken.back"];
  } else {
    find("unexpected message: " + text(message));
  }
  messageAnswers.push_back(answer);
  return ScriptedDialogs::messageDlg(message, type, buttons, helpContext, helpText, escape);
}

// Any message that comes this way is a finding, whatever its text.
void SoakDialogs::showMessage(const QString& message) {
  find("failure escaped a handler: " + text(message));
  ScriptedDialogs::showMessage(message);
}

// Judges whatever is still pending, then clears it so that nothing is counted twice. With nothing
// pending it does nothing, so it may be called at any time.
void SoakDialogs::settle() {
  if (pendingRead_ && !pendingRead_->good) find("no read error for a bad file: " + text(pendingRead_->path));
  pendingRead_.reset();
  if (pendingSave_) settleSave(*pendingSave_);
  pendingSave_.reset();
  if (!printer_.lastFailure().isEmpty()) {
    find("refused print job not reported: " + text(printer_.lastFailure()));
    printer_.clearFailure();
  }
}

// The order of the checks matters: a declined save must leave the file alone, a bad place must
// have brought a write error, and only then is the content compared with the expected record.
void SoakDialogs::settleSave(const PendingSave& save) {
  const QByteArray now = contentOrNothing(save.path);
  if (save.existedAsFile && !save.asked) find("saved over an existing file without asking: " + text(save.path));
  if (save.declined) {
    if (now != save.before) find("a declined save changed the file: " + text(save.path));
    return;
  }
  if (!save.good) {
    if (!save.reported) find("no write error where no file can go: " + text(save.path));
    return;
  }
  if (save.reported) return;  // already found: a good place gave a write error
  if (now != save.expected) {
    find("the saved file does not hold the drawing: " + text(save.path));
    return;
  }
  ++figures_["save.written"];
  // Reached only when the file holds exactly the expected bytes, so a failed or declined save
  // never counts as a saved drawing.
  drawingsSaved_.push_back(save.cells);
}

}  // namespace reliability
