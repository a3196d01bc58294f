// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SessionEnd.h"

#include "shell/TForm1.h"

namespace shell {

bool agreesToEndSession(TForm1& form, const std::function<bool()>& mayAsk) {
  // Without leave to ask, the session may end though the drawing is still unsaved.
  if (!form.HasUnsavedDrawing() || !mayAsk()) return true;
  return form.window().mayClose();
}

}  // namespace shell
