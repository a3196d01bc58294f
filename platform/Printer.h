// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printer the game prints its one-page boards on.

#include <QPainter>
#include <stdexcept>

namespace platform {

// No printer installed, or the printer refused the job.
class PrinterError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the teacher is told then.
inline constexpr char kNoPrinterMessage[] =
    "Kein Drucker gefunden. Bitte einen Drucker einrichten und es noch einmal versuchen.";
inline constexpr char kPageRefusedMessage[] = "Der Drucker hat die Seite nicht angenommen.";

class Printer {
 public:
  virtual ~Printer() = default;

  // Starts a one-page job; throws PrinterError when no printer can take it.
  virtual void beginDoc() = 0;
  // Printable width of the page in device pixels; valid after beginDoc().
  virtual int pageWidth() const = 0;
  // The page's painter, valid between beginDoc() and endDoc().
  virtual QPainter& canvas() = 0;
  // Finishes the job and sends the page.
  virtual void endDoc() = 0;
};

}  // namespace platform
