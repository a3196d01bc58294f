// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a document of several pages is drawn, whatever it goes to: a printer, a
// PDF file, a test's picture.

#include <QPainter>
#include <QSize>
#include <functional>

namespace platform {

// Draws page `page` (from 0). The painter's origin is the top-left corner of
// the printable area, `area` its size in device pixels, `dotsPerInch` the
// device's resolution.
using DrawPage = std::function<void(QPainter& painter, QSize area, int dotsPerInch, int page)>;

}  // namespace platform
