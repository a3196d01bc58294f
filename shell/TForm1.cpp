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
  QWidget* parent = window_.get();
  window_->setWindowTitle(QStringLiteral("Kolvex"));
  screen::Screen& view = screen_;
  // Visible at creation as the form was designed: the play toolbar's buttons
  // but for "Drucken"; the designer's and the order switches hidden.
  for (const screen::Button& button : screen::kButtons) {
    platform::HotSpot* spot = new platform::HotSpot(parent, true);
    if (!button.visibleAtCreation) spot->hide();
    view.*button.spot = spot;
  }
  // The board's hot spot keeps the arrow cursor; its form resource puts it small
  // in the corner until start-up moves it over the hundred-field.
  view.Shape1 = new platform::HotSpot(parent, false);
  view.Shape1->setBounds(0, 0, 89, 73);

  const auto counter = [parent](const screen::Counter& place, core::TColor colour) {
    const QRect label = place.label;
    return new platform::CounterLabel(parent, label.x(), label.y(), label.width(), label.height(), colour);
  };
  view.lb_Richtige = counter(screen::kRightCounter, core::rgb(209, 255, 196));
  view.lb_Fehler = counter(screen::kWrongCounter, core::rgb(252, 201, 150));
  view.lb_zeit = counter(screen::kTimeCounter, core::rgb(191, 191, 255));

  bindRelease(view.sh_Sound, &TForm1::sh_SoundMouseUp);
  bindRelease(view.sh_Open, &TForm1::sh_OpenMouseUp);
  bindRelease(view.sh_Delete, &TForm1::sh_DeleteMouseUp);
  bindRelease(view.sh_color, &TForm1::sh_colorMouseUp);
  bindRelease(view.sh_Printer, &TForm1::sh_PrinterMouseUp);
  bindRelease(view.sh_design, &TForm1::sh_designMouseUp);
  bindRelease(view.sh_Ende, &TForm1::sh_EndeMouseUp);
  bindRelease(view.sh_ENeu, &TForm1::sh_ENeuMouseUp);
  view.sh_ESave->onMouseUp = [this](int, int) {
    if (!isPausing()) dispatch([this] { sh_ESaveMouseUp(); });
  };
  bindRelease(view.sh_EOpen, &TForm1::sh_EOpenMouseUp);
  bindRelease(view.sh_EColor, &TForm1::sh_EColorMouseUp);
  bindRelease(view.sh_Eprinter, &TForm1::sh_EprinterMouseUp);
  bindRelease(view.sh_EEsc, &TForm1::sh_EEscMouseUp);
  bindRelease(view.sh_EFertig, &TForm1::sh_EFertigMouseUp);
  bindRelease(view.sh_Leicht, &TForm1::sh_LeichtMouseUp);
  bindRelease(view.sh_Schwer, &TForm1::sh_SchwerMouseUp);
  view.Shape1->onMouseUp = [this](int x, int y) {
    if (!isPausing()) dispatch([this, x, y] { Shape1MouseUp(x, y); });
  };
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
void TForm1::bindRelease(platform::HotSpot* spot, void (TForm1::*handler)()) {
  spot->onMouseUp = [this, handler](int, int) {
    if (!isPausing()) dispatch([this, handler] { (this->*handler)(); });
  };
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
