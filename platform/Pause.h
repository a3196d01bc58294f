// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace platform {

// Waits at least `ms` milliseconds while window messages (paints, timer ticks,
// clicks) keep being dispatched. It sleeps in the event loop instead of spinning.
void pauseProcessingEvents(std::uint16_t ms);

}  // namespace platform
