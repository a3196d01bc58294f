// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's controls by the names the form gave them: the invisible hot
// spots of the buttons, of the order lamps and of the board, and the counter
// labels beside the score captions. The window owns them (Qt parent); the
// screen places, shows and letters them.

#include <QWidget>
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/CounterLabel.h"
#include "platform/HotSpot.h"

namespace screen {

// The hot spots: the buttons in the order of the layout's table
// (screen/Layout.h), then the board's.
enum SpotName : std::uint8_t {
  sh_Sound,
  sh_Ende,
  sh_Open,
  sh_color,
  sh_Delete,
  sh_design,
  sh_Printer,
  sh_Leicht,
  sh_Schwer,
  sh_ENeu,
  sh_ESave,
  sh_EOpen,
  sh_EColor,
  sh_EEsc,
  sh_EFertig,
  sh_Eprinter,
  sh_EWorksheet,
  sh_ELog,
  Shape1,
};
inline constexpr std::size_t kSpotCount = Shape1 + 1;

// The counters of right clicks, of wrong clicks and of the seconds.
enum CounterName : std::uint8_t { lb_Richtige, lb_Fehler, lb_zeit };
inline constexpr std::size_t kCounterCount = lb_zeit + 1;

class Controls {
 public:
  // Makes every control on `window` in the order the form made them: the
  // buttons as the layout lists them, the board, the counters. Visible are the
  // play toolbar's buttons but for "Drucken", and the board's spot.
  explicit Controls(QWidget& window);
  Controls(const Controls&) = delete;
  Controls& operator=(const Controls&) = delete;

  platform::HotSpot* spot(SpotName name) const { return spots_[name]; }
  platform::CounterLabel* counter(CounterName name) const { return counters_[name]; }
  const std::array<platform::CounterLabel*, kCounterCount>& counters() const { return counters_; }

 private:
  std::array<platform::HotSpot*, kSpotCount> spots_{};
  std::array<platform::CounterLabel*, kCounterCount> counters_{};
};

}  // namespace screen
