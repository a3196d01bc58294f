#pragma once
#include <cstdint>

namespace shell {

// Effects for PlayEffect.
using EffectKind = std::uint8_t;
enum : EffectKind { efRight = 29, efWrong = 30 };

}  // namespace shell
