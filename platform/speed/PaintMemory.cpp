// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/speed/PaintMemory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QBackingStore>
#include <QImage>
#include <QPaintDevice>
#include <QWidget>
#include <cstdint>

namespace platform {

namespace {

// Linux 5.14 and later; older kernels answer EINVAL and nothing changes.
#ifndef MADV_POPULATE_WRITE
constexpr int MADV_POPULATE_WRITE = 23;
#endif

}  // namespace

void prepareFrameMemory(QWidget& window, const void*& lastFrame) {
  QBackingStore* store = window.backingStore();
  QPaintDevice* device = store ? store->paintDevice() : nullptr;
  if (!device || device->devType() != QInternal::Image) return;
  const auto* frame = static_cast<const QImage*>(device);
  const uchar* pixels = frame->constBits();
  if (!pixels || pixels == lastFrame) return;
  lastFrame = pixels;
  const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
  const auto start = reinterpret_cast<std::uintptr_t>(pixels) & ~(page - 1);
  const auto end = reinterpret_cast<std::uintptr_t>(pixels) + std::uintptr_t(frame->sizeInBytes());
  // Populating writes nothing: what the frame holds stays as it is.
  madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
}

}  // namespace platform
