#pragma once
// The main window of the game: its state, its pictures, its components and every
// handler and drawing routine. The methods are defined in the folders of their
// subsystems (core: rules and commands, screen: drawing, patterns: files,
// designer and printing, shell: start-up, settings and sound).

#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/GameVariables.h"
#include "core/IconKind.h"
#include "platform/Bitmap.h"
#include "platform/CounterLabel.h"
#include "platform/Dialogs.h"
#include "platform/FormWindow.h"
#include "platform/HotSpot.h"
#include "platform/Printer.h"
#include "platform/Sound.h"
#include "platform/Timer.h"

namespace core {

// What the window gets from outside: real devices in the program, fakes in tests.
struct Services {
  platform::Dialogs& dialogs;
  platform::Sound& sound;
  platform::Printer& printer;
  QString appDir;                  // the program's folder, with a trailing '/'
  std::function<void()> terminate; // asks the message loop to end
  platform::PictureFiles& pictures = platform::picturesOnDisk();
};

// The folder of the game's pictures in the program's folder `appDir` (with a trailing '/').
QString pictureFolder(const QString& appDir);

class TForm1 : public GameVariables {
 public:
  explicit TForm1(Services services);
  ~TForm1();
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // ---- start-up and shut-down (shell) ----
  // Runs the creation steps; false when start-up could not complete (a picture
  // is missing, or "Reihen" is missing and was not created): the program must
  // then end without showing its window.
  bool FormCreate();
  bool EnsureDirectory(const QString& Folder);
  void ReadSettings();
  void sh_EndeMouseUp();
  void Pause(std::uint16_t ms);
  bool terminateRequested() const { return terminateRequested_; }
  bool isPausing() const { return pauseDepth_ > 0; }

  // ---- sound (shell) ----
  void PlayMusic(const QString& name);
  void PlayEffect(EffectKind kind);
  void sh_SoundMouseUp();

  // ---- rules and commands (core) ----
  void NextTarget();
  void Shape1MouseUp(int X, int Y);
  void ResetRound();
  void sh_OpenMouseUp();
  void sh_DeleteMouseUp();
  void sh_colorMouseUp();
  void sh_LeichtMouseUp();
  void sh_SchwerMouseUp();
  void Timer1Timer();
  void FormShow();
  void FormPaint();

  // ---- drawing (screen) ----
  void DrawIcon(bool ToBackground, bool ToBuffer, bool ToWindow, IconKind Kind);
  void DrawCaption(int X, int Y, const QString& text);
  void DrawBigText(int X, int Y, const QString& text);
  void DrawPatternName(const QString& title);
  // The pattern's name above the board, written over a cleared strip: names of
  // earlier rounds must not show through on a repaint.
  void DrawNameAboveBoard();
  void DrawMessageLine(int Y, const QString& text);
  void ShowMessageBox(const QString& line1, const QString& line2);
  void DrawModeIndicators();
  void DrawTargetPanel();
  void DrawScorePanel();
  void ClearFieldArea();
  void DrawNumber(std::uint8_t number, core::TColor color);
  void DrawPainted();
  void DrawPattern();
  void RevealHints();
  void DrawPlayToolbar();
  void DrawDesignToolbar();
  void PlaceHotSpots();

  // ---- pattern files, designer, printing (patterns) ----
  void ReadPatternFile(const QString& path);
  void WritePatternFile(const QString& path);
  void TakePatternRecord();
  void FillPatternRecord();
  void SetPatternNameFromPath(const QString& path);
  void RestorePattern();
  void DesignToggle(Field field);
  void sh_designMouseUp();
  void sh_ENeuMouseUp();
  void sh_EOpenMouseUp();
  // True when the pattern was written; false when the dialog was cancelled, the
  // overwrite declined or the write failed (its message already shown).
  bool sh_ESaveMouseUp();
  void sh_EColorMouseUp();
  void sh_EprinterMouseUp();
  void sh_EEscMouseUp();
  void sh_EFertigMouseUp();
  // Asked when the window system closes the game (its close button, Alt+F4,
  // the task bar) or the desktop's session ends (logging out, shutting down):
  // true lets the program end. A drawing not yet saved is offered for saving
  // first, with the question of "Fertig".
  bool FormCloseQuery();
  // Whether the designer holds a drawing that was neither saved nor let go.
  bool HasUnsavedDrawing() const;
  // Asked before a command replaces or drops the drawing ("Neu", "Öffnen",
  // closing): true when it may go on, because nothing is unsaved, the teacher
  // saved it now, or answered "Nein". "Abbrechen" and a save that did not
  // happen give false: the drawing stays.
  bool OfferToSaveTheDrawing();
  void sh_PrinterMouseUp();

  // ---- the window and its components ----
  platform::FormWindow& window() { return *window_; }
  platform::Canvas& Canvas() { return window_->canvas(); }
  platform::Dialogs& dialogs() { return services_.dialogs; }
  platform::Printer& printer() { return services_.printer; }

  // The pictures; created once, never freed before the window.
  platform::Bitmap ScreenBmp;
  platform::Bitmap BackgroundBmp;
  platform::Bitmap UnderMessageBmp;
  platform::Bitmap IconOpenBmp;
  platform::Bitmap IconDeleteBmp;
  platform::Bitmap IconColorBmp;
  platform::Bitmap IconDesignBmp;
  platform::Bitmap IconEndBmp;
  platform::Bitmap IconNewBmp;
  platform::Bitmap IconSaveBmp;
  platform::Bitmap IconEOpenBmp;
  platform::Bitmap IconEColorBmp;
  platform::Bitmap IconEDeleteBmp;
  platform::Bitmap IconOkBmp;
  platform::Bitmap IconPrinterBmp;
  platform::Bitmap IconSoundOnBmp;
  platform::Bitmap IconSoundOffBmp;
  platform::Bitmap MsgScreenBmp;

 private:
  std::unique_ptr<platform::FormWindow> window_;

 public:
  // Hot spots and labels belong to the window (Qt parent).
  platform::HotSpot* sh_Sound = nullptr;
  platform::HotSpot* sh_Open = nullptr;
  platform::HotSpot* sh_Delete = nullptr;
  platform::HotSpot* sh_color = nullptr;
  platform::HotSpot* sh_Printer = nullptr;
  platform::HotSpot* sh_design = nullptr;
  platform::HotSpot* sh_Ende = nullptr;
  platform::HotSpot* sh_ENeu = nullptr;
  platform::HotSpot* sh_ESave = nullptr;
  platform::HotSpot* sh_EOpen = nullptr;
  platform::HotSpot* sh_EColor = nullptr;
  platform::HotSpot* sh_Eprinter = nullptr;
  platform::HotSpot* sh_EEsc = nullptr;
  platform::HotSpot* sh_EFertig = nullptr;
  platform::HotSpot* sh_Leicht = nullptr;
  platform::HotSpot* sh_Schwer = nullptr;
  platform::HotSpot* Shape1 = nullptr;
  platform::CounterLabel* lb_Richtige = nullptr;
  platform::CounterLabel* lb_Fehler = nullptr;
  platform::CounterLabel* lb_zeit = nullptr;

  platform::Timer Timer1;
  platform::OpenDialog OpenDialog1;
  platform::SaveDialog SaveDialog1;
  platform::ColorDialog ColorDialog1;
  platform::Sound& MediaPlayer1;

 private:
  void createComponents();
  void bindRelease(platform::HotSpot* spot, void (TForm1::*handler)());
  // Runs a handler for an event, showing any failure that escapes it.
  void dispatch(const std::function<void()>& handler);
  void requestTerminate();

  Services services_;
  // Where the title line's text was written last, on both surfaces alike.
  QRect titleCell_;
  int pauseDepth_ = 0;
  bool terminateRequested_ = false;
};

}  // namespace core
