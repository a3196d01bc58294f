// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A desktop that ends its session (logging out, shutting down) asks every
// program first, and closes their windows only once all of them agreed.

#include <functional>

namespace shell {
class TForm1;
}

namespace shell {

// Whether the game lets the session end. A drawing not yet saved is offered
// for saving first, when the session lets the program ask (`mayAsk`, which is
// called only then: asking for leave to ask holds the desktop's logout up
// until the program is done with it); "Abbrechen", or a save that did not
// happen, takes the logout back. The windows the desktop closes afterwards
// do not ask again.
bool agreesToEndSession(TForm1& form, const std::function<bool()>& mayAsk);

}  // namespace shell
