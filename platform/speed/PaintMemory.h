// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The memory a window's frame is painted into, made ready in one step. When a
// window changes size, Qt gives it new memory for its frame (on X11 shared
// with the display server) that the kernel hands out page by page on first
// touch: a 2880 x 2160 frame is some 6,000 pages, each a trap into the kernel
// as the paint reaches it. Asking the kernel for all of them at once costs
// the same zeroing without the traps.

class QWidget;

namespace platform {

// Before `window` (a top-level widget) paints: where the memory Qt paints
// its frame into is new since the last call for this window, has the kernel
// provide all of it now. Only advice: on a kernel without that request, or a
// frame that is not plain memory, nothing happens. `lastFrame` keeps where
// the frame was, per window.
void prepareFrameMemory(QWidget& window, const void*& lastFrame);

}  // namespace platform
