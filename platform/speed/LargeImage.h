// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Window-sized pictures in memory that the kernel can back with one huge page
// instead of some five hundred small ones. Every small page costs a page fault
// the first time it is written, and on a virtual machine a fault is expensive.
// The game fills three such pictures before its first frame (the background,
// the screen buffer and the window's surface) and reads the background's file.
//
// Where the kernel offers no huge pages, the memory is ordinary memory.

#include <QImage>
#include <cstddef>

namespace platform {

// Memory of its own: from 1 MiB on aligned to and advised for huge pages,
// below that from the heap. Empty (data() null) when none can be had.
class LargeMemory {
 public:
  explicit LargeMemory(std::size_t bytes);
  ~LargeMemory();
  LargeMemory(LargeMemory&& other) noexcept;
  LargeMemory& operator=(LargeMemory&&) = delete;
  LargeMemory(const LargeMemory&) = delete;
  LargeMemory& operator=(const LargeMemory&) = delete;

  char* data() const { return data_; }
  std::size_t size() const { return size_; }

 private:
  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t mapped_ = 0;  // 0: from the heap
};

// A new RGB32 picture of width x height, every pixel `fill`, in LargeMemory.
// Null when the memory cannot be had.
QImage newLargeImage(int width, int height, QRgb fill = 0xFF000000u);

// A copy of `picture` that shares nothing with it, as RGB32 in LargeMemory.
QImage copyToLargeImage(const QImage& picture);

}  // namespace platform
