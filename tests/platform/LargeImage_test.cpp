// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures in memory of their own must behave as any QImage: filled as asked,
// copied on write, converted when copied, and their memory given back with
// the last copy.

#include "platform/speed/LargeImage.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <QPainter>
#include <cerrno>
#include <cstdint>
#include <fstream>
#include <string>

namespace platform {
namespace {

// Whether the page at `address` is mapped in this process.
bool isMapped(const void* address) {
  const auto page = reinterpret_cast<std::uintptr_t>(address) & ~std::uintptr_t(4095);
  return msync(reinterpret_cast<void*>(page), 4096, MS_ASYNC) == 0 || errno != ENOMEM;
}

bool everyPixelIs(const QImage& image, QRgb colour) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != colour) return false;
  return true;
}

TEST(LargeImage, IsFilledRgb32OfTheAskedSizeLargeOrSmall) {
  // 800 x 600 is the window and the background; 40 x 30 an icon.
  for (const QSize size : {QSize(800, 600), QSize(40, 30), QSize(1, 1)}) {
    SCOPED_TRACE(size.width());
    const QImage image = newLargeImage(size.width(), size.height(), qRgb(10, 20, 30));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), size);
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_TRUE(everyPixelIs(image, qRgb(10, 20, 30)));
    EXPECT_TRUE(everyPixelIs(newLargeImage(size.width(), size.height()), qRgb(0, 0, 0)));
  }
  EXPECT_TRUE(newLargeImage(0, 600).isNull());
  EXPECT_TRUE(newLargeImage(800, -1).isNull());
}

// The anonymous memory this process holds, in KiB.
long anonymousKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("RssAnon:", 0) == 0) return std::stol(line.substr(8));
  return -1;
}

TEST(LargeImage, HoldsLittleMoreMemoryThanItsPixels) {
  // The window's pictures at drawing scales 1, 2 and 3; the last ends a
  // quarter into a huge page, which must not be held whole.
  for (const QSize size : {QSize(800, 600), QSize(1600, 1200), QSize(2400, 1800)}) {
    SCOPED_TRACE(size.width());
    const long before = anonymousKiB();
    ASSERT_GT(before, 0);
    QImage image = newLargeImage(size.width(), size.height(), qRgb(1, 2, 3));
    const long pixelsKiB = long(image.sizeInBytes() / 1024);
    const long held = anonymousKiB() - before;
    // A last huge page at least half filled is held whole: up to 1 MiB over.
    EXPECT_LE(held, pixelsKiB + 1024) << "pixels " << pixelsKiB << " KiB";
    EXPECT_GE(held, pixelsKiB * 9 / 10) << "the pixels are written";
  }
}

TEST(LargeImage, CopiesAreCopiedOnWriteAndTheMemoryGoesWithTheLastOne) {
  const void* pixels = nullptr;
  {
    QImage original = newLargeImage(800, 600, qRgb(255, 255, 255));
    pixels = original.constBits();
    QImage shared = original;
    {
      QPainter painter(&shared);
      painter.fillRect(0, 0, 10, 10, Qt::red);
    }
    EXPECT_EQ(original.pixel(5, 5), qRgb(255, 255, 255));
    EXPECT_EQ(shared.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(original.constBits(), pixels);
    EXPECT_TRUE(isMapped(pixels));
  }
  EXPECT_FALSE(isMapped(pixels));
}

TEST(LargeImage, CopyToLargeImageSharesNothingAndConvertsToRgb32) {
  QImage argb(800, 600, QImage::Format_ARGB32);
  argb.fill(qRgb(1, 2, 3));
  argb.setPixel(799, 599, qRgb(200, 100, 50));
  QImage copy = copyToLargeImage(argb);
  EXPECT_EQ(copy.format(), QImage::Format_RGB32);
  EXPECT_EQ(copy, argb.convertToFormat(QImage::Format_RGB32));

  // Drawing on the copy leaves the original alone, and the other way round.
  QImage rgb = newLargeImage(800, 600, qRgb(9, 9, 9));
  QImage second = copyToLargeImage(rgb);
  EXPECT_NE(second.constBits(), rgb.constBits());
  second.setPixel(0, 0, qRgb(255, 0, 0));
  rgb.setPixel(1, 0, qRgb(0, 255, 0));
  EXPECT_EQ(rgb.pixel(0, 0), qRgb(9, 9, 9));
  EXPECT_EQ(second.pixel(1, 0), qRgb(9, 9, 9));
}

TEST(LargeMemory, MovingHandsOverTheMemoryOnce) {
  LargeMemory first(std::size_t(3) << 20);
  ASSERT_NE(first.data(), nullptr);
  first.data()[first.size() - 1] = 'x';
  const char* const data = first.data();
  LargeMemory second(std::move(first));
  EXPECT_EQ(first.data(), nullptr);
  EXPECT_EQ(first.size(), 0u);
  EXPECT_EQ(second.data(), data);
  EXPECT_EQ(second.data()[second.size() - 1], 'x');
}

}  // namespace
}  // namespace platform
