// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Backdrop.h"

#include <QGuiApplication>
#include <QScreen>

#include "core/Color.h"
#include "platform/Color.h"

namespace shell {

// Sets up a frameless top-level window in one dark purple, sized to the whole primary screen; with
// no screen present, the geometry is left alone.
Tfrm_Background::Tfrm_Background() : SolidColourWindow(platform::toQColor(core::rgb(64, 0, 64))) {
  setFlags(Qt::Window | Qt::FramelessWindowHint);
  setTitle(QStringLiteral("Kolvex"));
  if (const QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->geometry());
}

}  // namespace shell
