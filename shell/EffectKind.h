// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace shell {

// Effects for PlayEffect.
using EffectKind = std::uint8_t;
enum : EffectKind { efRight = 29, efWrong = 30 };

}  // namespace shell
