// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The round clock's rule: a tick counts a second only while a round is played.

#include "core/GameVariables.h"

namespace core {

// True when the tick counted: Seconds went up by one (wrapping after 65535).
bool countSecond(GameVariables& game);

}  // namespace core
