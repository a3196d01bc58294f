// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/speed/LargeImage.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

namespace platform {

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;
constexpr std::size_t kLargeFrom = std::size_t(1) << 20;

void releaseImageMemory(void* memory) { delete static_cast<LargeMemory*>(memory); }

}  // namespace

LargeMemory::LargeMemory(std::size_t bytes) : size_(bytes) {
  if (bytes < kLargeFrom) {
    data_ = new (std::nothrow) char[bytes > 0 ? bytes : 1];
    if (!data_) size_ = 0;
    return;
  }
  // Whole huge pages, and a last one only when the picture fills at least half
  // of it: a huge page is held whole once touched, so a short tail in one
  // (the 3x pictures end 0.5 MiB into their ninth) would hold up to 2 MiB
  // for nothing. Such a tail comes in small pages, and the mapping ends with
  // it, so that no kernel backs it with a huge page on its own accord.
  const std::size_t whole = bytes / kHugePage * kHugePage;
  const std::size_t tail = bytes - whole;
  const std::size_t huge = 2 * tail >= kHugePage ? whole + kHugePage : whole;
  const auto page = std::size_t(sysconf(_SC_PAGESIZE));
  const std::size_t length = std::max(huge, (bytes + page - 1) / page * page);
  // Mapped one huge page longer, so that an aligned start lies inside; what
  // lies before and after it is given back at once.
  void* const mapped = mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) {
    size_ = 0;
    return;
  }
  const auto address = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t aligned = (address + kHugePage - 1) & ~(std::uintptr_t(kHugePage) - 1);
  if (aligned > address) munmap(mapped, aligned - address);
  if (const std::uintptr_t end = address + length + kHugePage; end > aligned + length)
    munmap(reinterpret_cast<void*>(aligned + length), end - (aligned + length));
  // Only advice: without huge pages (switched off, none free) the memory
  // comes in small pages as any other.
  if (huge > 0) madvise(reinterpret_cast<void*>(aligned), huge, MADV_HUGEPAGE);
  data_ = reinterpret_cast<char*>(aligned);
  mapped_ = length;
}

LargeMemory::~LargeMemory() {
  if (mapped_ > 0)
    munmap(data_, mapped_);
  else
    delete[] data_;
}

LargeMemory::LargeMemory(LargeMemory&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      mapped_(std::exchange(other.mapped_, 0)) {}

namespace {

// An RGB32 picture of width x height in LargeMemory, its pixels not yet set.
QImage unsetLargeImage(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  const qsizetype bytesPerLine = qsizetype(width) * 4;
  auto* memory = new LargeMemory(std::size_t(bytesPerLine) * std::size_t(height));
  if (!memory->data()) {
    delete memory;
    return {};
  }
  // The picture owns the memory from here on, and lets it go with its last copy.
  QImage image(reinterpret_cast<uchar*>(memory->data()), width, height, bytesPerLine, QImage::Format_RGB32,
               releaseImageMemory, memory);
  if (image.isNull()) {
    // Qt takes no ownership of memory it could not make a picture of.
    delete memory;
    return {};
  }
  return image;
}

}  // namespace

QImage newLargeImage(int width, int height, QRgb fill) {
  QImage image = unsetLargeImage(width, height);
  if (!image.isNull()) image.fill(fill);
  return image;
}

QImage copyToLargeImage(const QImage& picture) {
  const QImage source =
      picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
  QImage copy = unsetLargeImage(source.width(), source.height());
  if (copy.isNull()) return source.copy();
  const std::size_t rowBytes = std::size_t(source.width()) * 4;
  for (int y = 0; y < source.height(); ++y) std::memcpy(copy.scanLine(y), source.constScanLine(y), rowBytes);
  return copy;
}

}  // namespace platform
