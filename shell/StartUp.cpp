// Start-up of the main window: folders, dialogs, pictures, the pattern folder check.

#include <QDir>
#include <QFileInfo>
#include <map>
#include <string_view>

#include "core/TForm1.h"

namespace core {

namespace {

constexpr const char* kPatternFilter = "Zahlenreihen (*.zrn)|*.zrn|Alle Dateien (*.*)|*.*";

}  // namespace

QString pictureFolder(const QString& appDir) { return appDir + QStringLiteral("Bilder/"); }

bool TForm1::FormCreate() {
  OrderedMode = 1;
  SoundOn = 1;
  HideScore = 0;
  ProgName = QStringLiteral("Kolvex");
  AppDir = services_.appDir;
  if (!AppDir.isEmpty() && !AppDir.endsWith(QLatin1Char('/'))) AppDir += QLatin1Char('/');
  PatternDir = AppDir + QStringLiteral("Reihen/");
  PictureDir = pictureFolder(AppDir);
  SaveDialog1.InitialDir = PatternDir;
  SaveDialog1.DefaultExt = QStringLiteral("zrn");
  SaveDialog1.Filter = QString::fromUtf8(kPatternFilter);
  OpenDialog1.InitialDir = PatternDir;
  PlaceHotSpots();

  // Every picture must be there before anything is drawn: a missing one ends
  // the program with a message naming it, before any window shows.
  const std::pair<platform::Bitmap*, const char*> pictures[] = {
      {&BackgroundBmp, "background.bmp"}, {&ScreenBmp, "background.bmp"},
      {&IconOpenBmp, "ic_open.bmp"},      {&IconDeleteBmp, "ic_delete.bmp"},
      {&IconColorBmp, "ic_color.bmp"},    {&IconDesignBmp, "ic_design.bmp"},
      {&IconEndBmp, "ic_end.bmp"},        {&IconNewBmp, "ic_new.bmp"},
      {&IconSaveBmp, "ic_save.bmp"},      {&IconEOpenBmp, "ic_open.bmp"},
      {&IconEColorBmp, "ic_color.bmp"},   {&IconEDeleteBmp, "ic_delete.bmp"},
      {&IconOkBmp, "ic_ok.bmp"},          {&IconPrinterBmp, "ic_printer.bmp"},
      {&IconSoundOnBmp, "ic_SoundOn.bmp"}, {&IconSoundOffBmp, "ic_SoundOff.bmp"},
      {&MsgScreenBmp, "msgscrn.bmp"},
  };
  try {
    // A file named twice is read once: the background alone is 1.4 MB.
    std::map<std::string_view, const platform::Bitmap*> read;
    for (const auto& [picture, file] : pictures) {
      if (const auto known = read.find(file); known != read.end()) {
        picture->takePictureOf(*known->second);
        continue;
      }
      picture->loadFromFile(PictureDir + QString::fromUtf8(file), services_.pictures);
      read.emplace(file, picture);
    }
  } catch (const platform::PictureError& failure) {
    services_.dialogs.messageDlg(QString::fromUtf8(failure.what()), platform::MsgDlgType::Error,
                                 {platform::MsgDlgBtn::OK}, 0);
    requestTerminate();
    return false;
  }
  UnderMessageBmp.setSize(280, 170);

  if (!EnsureDirectory(PatternDir)) {
    requestTerminate();
    return false;
  }
  Shape1->setBounds(340, 60, 400, 400);
  PaintColor = core::clBlue;
  Canvas().setBrushColor(PaintColor);
  GameState = gsChoose;
  ReadSettings();
  // Only now is it known whether the sound was left switched off: then the
  // game starts in silence, as a teacher who switched it off expects.
  PlayMusic(QStringLiteral("start.mid"));
  return true;
}

// The message announces rather than asks ("Lege es neu an!"), so Escape goes
// along with it as OK does. Only "&Abbrechen", or closing the message, ends
// the program.
bool TForm1::EnsureDirectory(const QString& Folder) {
  if (QDir::setCurrent(Folder)) return true;
  const platform::ModalResult answer = services_.dialogs.messageDlg(
      QStringLiteral("Verzeichnis ") + Folder + QStringLiteral("\r\rnoch nicht vorhanden. Lege es neu an!"),
      platform::MsgDlgType::Information,
      {platform::MsgDlgBtn::OK, platform::MsgDlgBtn::Abort, platform::MsgDlgBtn::Help}, 909,
      platform::EscapeKey::PressesOK);
  if (answer != platform::ModalResult::OK) {
    requestTerminate();
    return false;
  }
  if (QDir().mkdir(Folder)) return true;
  services_.dialogs.messageDlg(QStringLiteral("Fehler beim Erzeugen von \r\r     ") + Folder +
                                   QStringLiteral("\r\rEventuell Rechte im Netz prüfen."),
                               platform::MsgDlgType::Warning, {platform::MsgDlgBtn::OK, platform::MsgDlgBtn::Help},
                               900);
  return false;
}

}  // namespace core
