// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Large text as the font's plain outlines. Qt draws text over 64 device
// pixels from outlines that FreeType hints on the face it shares among all
// sizes of a font; the hinting program keeps state between glyphs, so the
// same "14" at 96 pixels came out a 64th of a pixel apart depending on which
// captions were drawn before it, and a change of scale there and back (or
// another game earlier in the same process) changed the announced number's
// edge pixels. This face of our own loads outlines unhinted, which depends on
// nothing but font, size and text.

#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QString>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace platform {

class OutlineFont {
 public:
  // The file fontconfig picks for `font`'s family, at its pixel size. Not
  // valid when there is no such file or FreeType cannot read it.
  explicit OutlineFont(const QFont& font);
  ~OutlineFont();
  OutlineFont(const OutlineFont&) = delete;
  OutlineFont& operator=(const OutlineFont&) = delete;

  bool valid() const { return face_ != nullptr; }
  // `text` with the left end of its baseline at `origin`, glyph after glyph
  // by their unhinted advances.
  QPainterPath path(const QString& text, QPointF origin) const;

 private:
  // Owned; a library of its own, as FreeType's objects are not shared
  // between threads, and the face closed before it.
  FT_LibraryRec_* library_ = nullptr;
  FT_FaceRec_* face_ = nullptr;
};

}  // namespace platform
