// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's components and how their events reach the handlers.

#include "shell/TForm1.h"

#include "platform/FailureReport.h"
#include "screen/Layout.h"

namespace shell {

namespace {

constexpr int kWindowWidth = screen::kWindowSize.width();
constexpr int kWindowHeight = screen::kWindowSize.height();

}  // namespace

TForm1::TForm1(Services services)
    : MediaPlayer1(services.sound),
      window_(std::make_unique<platform::FormWindow>(kWindowWidth, kWindowHeight)),
      screen_(game_, *window_, [this](std::uint16_t ms) { Pause(ms); }),
      services_(std::move(services)) {
  createComponents();
}

TForm1::~TForm1() {
  // Hot spots and labels die with the window; drop the callbacks that point here first.
  window_->onShow = nullptr;
  window_->onPaint = nullptr;
  window_->mayClose = nullptr;
  window_->onFrameKey = nullptr;
  window_->onDrawingScaleChange = nullptr;
  Timer1.onTimer = nullptr;
}

void TForm1::createComponents() {
  window_->setWindowTitle(QStringLiteral("Kolvex"));
  // The screen made the hot spots and the counters with itself; here they get
  // their handlers.
  bindRelease(screen::sh_Sound, &TForm1::sh_SoundMouseUp);
  bindRelease(screen::sh_Open, &TForm1::sh_OpenMouseUp);
  bindRelease(screen::sh_Delete, &TForm1::sh_DeleteMouseUp);
  bindRelease(screen::sh_color, &TForm1::sh_colorMouseUp);
  bindRelease(screen::sh_Printer, &TForm1::sh_PrinterMouseUp);
  bindRelease(screen::sh_design, &TForm1::sh_designMouseUp);
  bindRelease(screen::sh_Ende, &TForm1::sh_EndeMouseUp);
  bindRelease(screen::sh_ENeu, &TForm1::sh_ENeuMouseUp);
  screen_.onRelease(screen::sh_ESave, [this](int, int) {
    if (!isPausing()) dispatch([this] { sh_ESaveMouseUp(); });
  });
  bindRelease(screen::sh_EOpen, &TForm1::sh_EOpenMouseUp);
  bindRelease(screen::sh_EColor, &TForm1::sh_EColorMouseUp);
  bindRelease(screen::sh_Eprinter, &TForm1::sh_EprinterMouseUp);
  bindRelease(screen::sh_EEsc, &TForm1::sh_EEscMouseUp);
  bindRelease(screen::sh_EFertig, &TForm1::sh_EFertigMouseUp);
  bindRelease(screen::sh_EWorksheet, &TForm1::sh_EWorksheetMouseUp);
  bindRelease(screen::sh_ELog, &TForm1::sh_ELogMouseUp);
  bindRelease(screen::sh_Leicht, &TForm1::sh_LeichtMouseUp);
  bindRelease(screen::sh_Schwer, &TForm1::sh_SchwerMouseUp);
  screen_.onRelease(screen::Shape1, [this](int x, int y) {
    if (!isPausing()) dispatch([this, x, y] { Shape1MouseUp(x, y); });
  });
  // Keys are dropped during a pause as clicks are, the frame's moves too. Only
  // the release that Enter makes can fail, and the board's binding guards it.
  window_->onFrameKey = [this](platform::FrameKey key) {
    if (!isPausing()) BoardKeyDown(key);
  };

  Timer1.onTimer = [this] { dispatch([this] { Timer1Timer(); }); };
  window_->onShow = [this] { dispatch([this] { FormShow(); }); };
  window_->onPaint = [this] { dispatch([this] { FormPaint(); }); };
  window_->onDrawingScaleChange = [this] { dispatch([this] { DrawingScaleChanged(); }); };
  // A failure while asking keeps the window open: nothing is lost by staying.
  window_->mayClose = [this] {
    bool mayClose = false;
    dispatch([this, &mayClose] { mayClose = FormCloseQuery(); });
    return mayClose;
  };
}

// Clicks that arrive while a command waits in Pause are dropped: the command is
// in the middle of a change (a pattern read but its round not started yet), and
// a child's impatient second click must not act on that half-made state.
void TForm1::bindRelease(screen::SpotName spot, void (TForm1::*handler)()) {
  screen_.onRelease(spot, [this, handler](int, int) {
    if (!isPausing()) dispatch([this, handler] { (this->*handler)(); });
  });
}

void TForm1::dispatch(const std::function<void()>& handler) {
  platform::runReportingFailures(services_.dialogs, handler);
}

void TForm1::Pause(std::uint16_t ms) {
  ++pauseDepth_;
  struct Leave {
    int& depth;
    ~Leave() { --depth; }
  } leave{pauseDepth_};
  services_.pause(ms);
}

void TForm1::requestTerminate() {
  if (terminateRequested_) return;
  terminateRequested_ = true;
  if (services_.terminate) services_.terminate();
}

}  // namespace shell
