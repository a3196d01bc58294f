// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What must hold between any two events, whatever a child clicks and a
// teacher answers: the game is in one of its four states, a running round
// asks for a field that is still to paint and counts exactly what was
// painted, a finished round counts what it painted, the start screen has no
// pattern, only the buttons of the current toolbar can be clicked, and the
// keyboard frame, when shown, stands on a field.

#include <string>
#include <vector>

#include "shell/TForm1.h"

namespace reliability {

// One line per broken rule; empty when all hold.
std::vector<std::string> brokenInvariants(shell::TForm1& form);

}  // namespace reliability
