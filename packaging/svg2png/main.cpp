// SPDX-License-Identifier: GPL-3.0-or-later
// svg2png: renders the application icon at one size into a PNG with alpha.
//
//   svg2png --size N IN.svg OUT.png
//
// The SVG must be square, so an icon edited to another shape fails the build
// instead of coming out squashed in the menus.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>
#include <cstdio>

namespace {

int fail(const char* why) {
  std::fprintf(stderr, "svg2png: %s\n", why);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Offscreen is enough: only images are painted, nothing is shown.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = QGuiApplication::arguments();
  if (args.size() != 5 || args[1] != QLatin1String("--size")) return fail("usage: svg2png --size N IN.svg OUT.png");
  bool sizeOk = false;
  const int size = args[2].toInt(&sizeOk);
  if (!sizeOk || size < 1 || size > 4096) return fail("the size must be a number of pixels");

  QSvgRenderer renderer(args[3]);
  if (!renderer.isValid()) return fail("the SVG cannot be read");
  const QSize declared = renderer.defaultSize();
  if (declared.width() != declared.height()) return fail("the SVG is not square");

  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, size, size));
  }
  if (!image.save(args[4], "PNG")) return fail("the PNG cannot be written");
  return 0;
}
