// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/OutlineFont.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <QByteArray>

namespace platform {

namespace {

// Turns text into a painter path: fontconfig names the font file, FreeType opens it, and path()
// has each glyph's outline walked through four callbacks that append to one QPainterPath. When a
// step in the constructor fails, face_ stays null and path() returns an empty path.
struct FontFile {
  QByteArray path;
  int index = 0;
};

// The file the desktop's fontconfig rules give for `family` (for "Arial",
// Liberation Sans): the one Qt draws the smaller texts from.
FontFile fontFileFor(const QString& family) {
  FontFile found;
  FcPattern* wanted = FcPatternCreate();
  if (!wanted) return found;
  const QByteArray name = family.toUtf8();
  FcPatternAddString(wanted, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
  FcPatternAddBool(wanted, FC_SCALABLE, FcTrue);
  // Both substitutions must come before the match: this one applies the configuration's rules, the
  // next fills in what the pattern still leaves open.
  FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(nullptr, wanted, &result)) {
    FcChar8* file = nullptr;
    // The string belongs to `match`, so it is copied before the pattern is destroyed.
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
      found.path = QByteArray(reinterpret_cast<const char*>(file));
    FcPatternGetInteger(match, FC_INDEX, 0, &found.index);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(wanted);
  return found;
}

// FreeType's outline in 26.6 pixels, y up, into a path in pixels, y down.
struct PathBuilder {
  QPainterPath& path;
  QPointF origin;
  // 64 units make a pixel: the point (128, 320) with the origin at (10, 100) lands on (12, 95).
  QPointF at(const FT_Vector* v) const { return origin + QPointF(v->x / 64.0, -v->y / 64.0); }
};

// Returning 0 lets FreeType go on with the outline; any other value would stop it there.
int moveTo(const FT_Vector* to, void* user) {
  auto* b = static_cast<PathBuilder*>(user);
  b->path.moveTo(b->at(to));
  return 0;
}
int lineTo(const FT_Vector* to, void* user) {
  auto* b = static_cast<PathBuilder*>(user);
  b->path.lineTo(b->at(to));
  return 0;
}
int conicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
  auto* b = static_cast<PathBuilder*>(user);
  b->path.quadTo(b->at(control), b->at(to));
  return 0;
}
int cubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
  auto* b = static_cast<PathBuilder*>(user);
  b->path.cubicTo(b->at(c1), b->at(c2), b->at(to));
  return 0;
}

}  // namespace

OutlineFont::OutlineFont(const QFont& font) {
  const FontFile file = fontFileFor(font.family());
  if (file.path.isEmpty() || FT_Init_FreeType(&library_) != 0) return;
  if (FT_New_Face(library_, file.path.constData(), file.index, &face_) != 0) {
    face_ = nullptr;
    return;
  }
  const int pixels = font.pixelSize() > 0 ? font.pixelSize() : 1;
  if (FT_Set_Pixel_Sizes(face_, 0, FT_UInt(pixels)) != 0) {
    FT_Done_Face(face_);
    face_ = nullptr;
  }
}

OutlineFont::~OutlineFont() {
  if (face_) FT_Done_Face(face_);
  if (library_) FT_Done_FreeType(library_);
}

QPainterPath OutlineFont::path(const QString& text, QPointF origin) const {
  QPainterPath path;
  if (!face_) return path;
  // Where contours of a glyph overlap, the default odd-even rule would leave holes.
  path.setFillRule(Qt::WindingFill);
  const FT_Outline_Funcs funcs{moveTo, lineTo, conicTo, cubicTo, 0, 0};
  PathBuilder builder{path, origin};
  for (const uint character : text.toUcs4()) {
    const FT_UInt glyph = FT_Get_Char_Index(face_, character);
    // A glyph that fails to load adds neither outline nor advance, so the next one takes its
    // place.
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) continue;
    if (face_->glyph->format == FT_GLYPH_FORMAT_OUTLINE) FT_Outline_Decompose(&face_->glyph->outline, &funcs, &builder);
    // A space has no contours but still moves the origin on.
    builder.origin.rx() += face_->glyph->advance.x / 64.0;
  }
  return path;
}

}  // namespace platform
