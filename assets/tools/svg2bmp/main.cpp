// SPDX-License-Identifier: GPL-3.0-or-later
// svg2bmp: renders one SVG picture into a 24-bit BMP for the game.
//
//   svg2bmp --size WxH [--scale N] [--backdrop BACKGROUND.bmp --at X,Y] IN.svg OUT.bmp
//
// --size is the size the game expects; the SVG must declare the same size, so a
// drawing edited to the wrong size fails the build instead of being stretched.
// --scale N renders the picture N times as large, for screens that show the
// game N times as large: the backdrop must then be the one rendered at N, and
// X,Y stay window coordinates.
// Without --backdrop the picture is opaque (uncovered parts are white).
// With --backdrop, uncovered pixels become pure black, the game's transparent
// colour, and covered ones are composited over the backdrop at window position
// X,Y, which is where the game draws the picture.

#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>
#include <cstdio>
#include <exception>
#include <optional>

#include "KeyedFlattening.h"

namespace {

struct Options {
  QString input;
  QString output;
  QSize size;
  int scale = 1;
  QString backdrop;
  QPoint placement;
};

std::optional<QSize> parseSize(const QString& text) {
  const QStringList parts = text.split(u'x');
  bool okW = false, okH = false;
  if (parts.size() != 2) return std::nullopt;
  const QSize size(parts[0].toInt(&okW), parts[1].toInt(&okH));
  if (!okW || !okH || size.isEmpty()) return std::nullopt;
  return size;
}

std::optional<QPoint> parsePoint(const QString& text) {
  const QStringList parts = text.split(u',');
  bool okX = false, okY = false;
  if (parts.size() != 2) return std::nullopt;
  const QPoint point(parts[0].toInt(&okX), parts[1].toInt(&okY));
  if (!okX || !okY) return std::nullopt;
  return point;
}

std::optional<Options> parseArguments(const QStringList& args) {
  Options options;
  QStringList files;
  for (qsizetype i = 1; i < args.size(); ++i) {
    const QString& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == QLatin1String("--size") && hasValue) {
      const auto size = parseSize(args[++i]);
      if (!size) return std::nullopt;
      options.size = *size;
    } else if (arg == QLatin1String("--scale") && hasValue) {
      bool ok = false;
      options.scale = args[++i].toInt(&ok);
      if (!ok || options.scale < 1 || options.scale > 4) return std::nullopt;
    } else if (arg == QLatin1String("--backdrop") && hasValue) {
      options.backdrop = args[++i];
    } else if (arg == QLatin1String("--at") && hasValue) {
      const auto point = parsePoint(args[++i]);
      if (!point) return std::nullopt;
      options.placement = *point;
    } else if (arg.startsWith(QLatin1String("--"))) {
      return std::nullopt;
    } else {
      files << arg;
    }
  }
  if (files.size() != 2 || options.size.isEmpty()) return std::nullopt;
  options.input = files[0];
  options.output = files[1];
  return options;
}

int fail(const QString& message) {
  std::fprintf(stderr, "svg2bmp: %s\n", qPrintable(message));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  QStringList args;
  for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  const auto options = parseArguments(args);
  if (!options)
    return fail(
        QStringLiteral("usage: svg2bmp --size WxH [--scale N] [--backdrop BACKGROUND.bmp --at X,Y] IN.svg OUT.bmp"));

  QSvgRenderer renderer(options->input);
  if (!renderer.isValid()) return fail(QStringLiteral("cannot read SVG %1").arg(options->input));
  if (renderer.defaultSize() != options->size)
    return fail(QStringLiteral("%1 is drawn at %2x%3, the game needs %4x%5")
                    .arg(options->input)
                    .arg(renderer.defaultSize().width())
                    .arg(renderer.defaultSize().height())
                    .arg(options->size.width())
                    .arg(options->size.height()));

  const bool keyed = !options->backdrop.isEmpty();
  const QSize pixels = options->size * options->scale;
  QImage rendered(pixels, QImage::Format_ARGB32_Premultiplied);
  rendered.fill(keyed ? Qt::transparent : Qt::white);
  {
    QPainter painter(&rendered);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
  }

  QImage result;
  try {
    if (keyed) {
      const QImage backdrop(options->backdrop);
      if (backdrop.isNull()) return fail(QStringLiteral("cannot read backdrop %1").arg(options->backdrop));
      if (backdrop.size() != QSize(800, 600) * options->scale)
        return fail(
            QStringLiteral("backdrop %1 is not rendered at scale %2").arg(options->backdrop).arg(options->scale));
      result = svg2bmp::flattenOverBackdrop(rendered, backdrop, options->placement * options->scale);
    } else {
      result = svg2bmp::withoutPureBlack(rendered);
    }
  } catch (const std::exception& error) {
    return fail(QStringLiteral("%1: %2").arg(options->input, QString::fromUtf8(error.what())));
  }

  // RGB32 without alpha makes Qt write a plain 24-bit BMP.
  if (!result.save(options->output, "BMP")) return fail(QStringLiteral("cannot write %1").arg(options->output));
  return 0;
}
