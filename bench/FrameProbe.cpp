// SPDX-License-Identifier: GPL-3.0-or-later
// Times the first complete frame of a program on an X server. It starts the
// program itself (the clock starts just before the fork) and sleeps on the X
// server's map notifications until the program maps its first window; from
// then on it reads what is drawn in the program's window region through
// shared memory until every pixel matches a reference picture of the
// settled window, taken by an earlier run in capture mode. Sleeping until the
// map and reading through shared memory keep the probe from taking the
// processor the program needs (on a two-core machine a probe that copies the
// screen over the X connection without pause slows the program down by a third).
// The region is read whole once before the clock starts; from then on only
// the rows the X server reports as drawn are read again, and each row's count
// of pixels that still differ is kept. Reading a whole 3840 x 2160 region at
// every change took the processor the program needed: the same program timed
// on its 800 x 600 window and on the whole 4K screen's region came out at
// 92 ms and 280 ms.
//
//   kolvex_frame_probe --region X,Y,W,H --capture FILE.ppm --settle MS [STEPS] -- PROGRAM ARGS...
//   kolvex_frame_probe --region X,Y,W,H --reference FILE.ppm [--timeout MS] [STEPS] [--hold MS] -- PROGRAM ARGS...
//
// STEPS are keys pressed after the first frame, each with the picture the
// region shows once the program has answered it: "--step F11=FILE.ppm", as
// often as needed, in order, and "--cycles N" repeats the whole list N times.
// Capturing takes each step's picture `--settle` ms after its key; timing
// measures each from the key press to the first complete frame of its picture.
//
// Prints "first_frame_ms=... first_map_ms=... mismatched_px=... pid=... start_monotonic_ms=...
// hwm_kib=... rss_kib=..." (the start on the monotonic clock, to line up with a
// program's own trace; the memory `--hold` ms after the first frame), and with
// steps "steps_ms=A,B,... end_hwm_kib=... end_rss_kib=..." (`--hold` ms after the
// last step). The program is ended with SIGTERM afterwards.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>
#include <poll.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Options {
  int x = 0, y = 0, width = 0, height = 0;
  std::string referencePath;
  std::string capturePath;
  int settleMs = 3000;
  int timeoutMs = 20000;
  int holdMs = 0;
  int cycles = 1;
  // Keys pressed after the first frame, each with the picture it leads to.
  std::vector<std::pair<std::string, std::string>> steps;
  std::vector<char*> command;  // null-terminated for execvp
};

// Pixels as 0xRRGGBB, row by row.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

double nowMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

std::optional<Options> parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
    if (arg == "--region") {
      if (std::sscanf(next().c_str(), "%d,%d,%d,%d", &options.x, &options.y, &options.width, &options.height) != 4)
        return std::nullopt;
    } else if (arg == "--reference") {
      options.referencePath = next();
    } else if (arg == "--capture") {
      options.capturePath = next();
    } else if (arg == "--settle") {
      options.settleMs = std::atoi(next().c_str());
    } else if (arg == "--timeout") {
      options.timeoutMs = std::atoi(next().c_str());
    } else if (arg == "--hold") {
      options.holdMs = std::atoi(next().c_str());
    } else if (arg == "--cycles") {
      options.cycles = std::atoi(next().c_str());
    } else if (arg == "--step") {
      const std::string step = next();
      const std::size_t equals = step.find('=');
      if (equals == std::string::npos || equals == 0 || equals + 1 == step.size()) return std::nullopt;
      options.steps.emplace_back(step.substr(0, equals), step.substr(equals + 1));
    } else if (arg == "--") {
      for (int k = i + 1; k < argc; ++k) options.command.push_back(argv[k]);
      break;
    } else {
      return std::nullopt;
    }
  }
  if (options.width <= 0 || options.height <= 0 || options.command.empty()) return std::nullopt;
  if (options.referencePath.empty() == options.capturePath.empty()) return std::nullopt;
  if (options.cycles < 1 || options.holdMs < 0) return std::nullopt;
  options.command.push_back(nullptr);
  return options;
}

Picture grab(Display* display, int x, int y, int width, int height) {
  Picture picture;
  XImage* image =
      XGetImage(display, DefaultRootWindow(display), x, y, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
  if (!image) return picture;
  picture.width = width;
  picture.height = height;
  picture.pixels.resize(std::size_t(width) * std::size_t(height));
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column)
      picture.pixels[std::size_t(row) * std::size_t(width) + std::size_t(column)] =
          std::uint32_t(XGetPixel(image, column, row)) & 0xFFFFFFu;
  XDestroyImage(image);
  return picture;
}

// The region read through the MIT shared memory extension: the server copies
// into memory both processes see, so no pixels travel over the connection.
class ShmGrabber {
 public:
  ShmGrabber(Display* display, int width, int height) : display_(display) {
    const int screen = DefaultScreen(display);
    image_ = XShmCreateImage(display, DefaultVisual(display, screen), unsigned(DefaultDepth(display, screen)), ZPixmap,
                             nullptr, &info_, unsigned(width), unsigned(height));
    if (!image_) return;
    info_.shmid = shmget(IPC_PRIVATE, std::size_t(image_->bytes_per_line) * std::size_t(height), IPC_CREAT | 0600);
    if (info_.shmid < 0) return;
    info_.shmaddr = image_->data = static_cast<char*>(shmat(info_.shmid, nullptr, 0));
    info_.readOnly = False;
    attached_ = XShmAttach(display, &info_) != 0;
    XSync(display, False);
    shmctl(info_.shmid, IPC_RMID, nullptr);  // freed once both sides detach
  }
  ~ShmGrabber() {
    if (attached_) XShmDetach(display_, &info_);
    if (image_) {
      if (info_.shmaddr) shmdt(info_.shmaddr);
      image_->data = nullptr;
      XDestroyImage(image_);
    }
  }
  ShmGrabber(const ShmGrabber&) = delete;
  ShmGrabber& operator=(const ShmGrabber&) = delete;

  bool usable() const { return attached_ && image_->bits_per_pixel == 32; }

  // Reads rows `top` to `top + rows` (of the region at x, y) and counts in
  // `perRow` the pixels of each that differ from `reference`; false when the
  // server refused the reading.
  bool countRows(int x, int y, int top, int rows, const Picture& reference, std::vector<int>& perRow) {
    // The shared image is the whole region; a band of it has the same layout.
    const int wholeHeight = image_->height;
    image_->height = rows;
    const bool read = XShmGetImage(display_, DefaultRootWindow(display_), image_, x, y + top, AllPlanes) != 0;
    image_->height = wholeHeight;
    if (!read) return false;
    for (int row = 0; row < rows; ++row) {
      const auto* line =
          reinterpret_cast<const std::uint32_t*>(image_->data + std::size_t(row) * std::size_t(image_->bytes_per_line));
      const std::uint32_t* expected = &reference.pixels[std::size_t(top + row) * std::size_t(reference.width)];
      int count = 0;
      for (int column = 0; column < reference.width; ++column)
        if ((line[column] & 0xFFFFFFu) != expected[column]) ++count;
      perRow[std::size_t(top + row)] = count;
    }
    return true;
  }

 private:
  Display* display_;
  XShmSegmentInfo info_{};
  XImage* image_ = nullptr;
  bool attached_ = false;
};

bool savePpm(const Picture& picture, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << picture.width << ' ' << picture.height << "\n255\n";
  for (std::uint32_t pixel : picture.pixels) {
    const char rgb[3] = {char((pixel >> 16) & 0xFF), char((pixel >> 8) & 0xFF), char(pixel & 0xFF)};
    out.write(rgb, 3);
  }
  return bool(out);
}

std::optional<Picture> loadPpm(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  Picture picture;
  int depth = 0;
  in >> magic >> picture.width >> picture.height >> depth;
  in.get();
  if (!in || magic != "P6" || depth != 255) return std::nullopt;
  picture.pixels.resize(std::size_t(picture.width) * std::size_t(picture.height));
  for (std::uint32_t& pixel : picture.pixels) {
    unsigned char rgb[3];
    in.read(reinterpret_cast<char*>(rgb), 3);
    pixel = (std::uint32_t(rgb[0]) << 16) | (std::uint32_t(rgb[1]) << 8) | rgb[2];
  }
  if (!in) return std::nullopt;
  return picture;
}

int mismatches(const Picture& a, const Picture& b) {
  if (a.width != b.width || a.height != b.height) return a.width * a.height;
  int count = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i)
    if (a.pixels[i] != b.pixels[i]) ++count;
  return count;
}

// Waits up to `ms` for a map notification; true when one came.
bool waitForMap(Display* display, int ms) {
  while (XPending(display) > 0) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify) return true;
  }
  pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
  if (poll(&descriptor, 1, ms) <= 0) return false;
  while (XPending(display) > 0) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify) return true;
  }
  return false;
}

// "VmHWM VmRSS" of process `pid` in KiB, "0 0" when it cannot be read.
std::pair<long, long> memoryOf(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  long hwm = 0, rss = 0;
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) hwm = std::atol(line.c_str() + 6);
    if (line.rfind("VmRSS:", 0) == 0) rss = std::atol(line.c_str() + 6);
  }
  return {hwm, rss};
}

// What the X server reports drawn on the screen, as spans of rows.
class ScreenDamage {
 public:
  explicit ScreenDamage(Display* display) : display_(display) {
    int error = 0, damageEvent = 0, fixesEvent = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &error) ||
        !XFixesQueryExtension(display, &fixesEvent, &error))
      return;
    damage_ = XDamageCreate(display, DefaultRootWindow(display), XDamageReportNonEmpty);
    drawn_ = XFixesCreateRegion(display, nullptr, 0);
  }
  bool usable() const { return damage_ != 0; }

  // The spans of screen rows [top, bottom) drawn since the last call, waiting
  // up to `ms` for drawing when nothing was drawn yet; sorted, not overlapping.
  std::vector<std::pair<int, int>> drawnRows(int ms) {
    std::vector<std::pair<int, int>> rows = takeDrawn();
    if (!rows.empty()) return rows;
    pollfd descriptor{ConnectionNumber(display_), POLLIN, 0};
    if (XPending(display_) == 0) poll(&descriptor, 1, ms);
    return takeDrawn();
  }
  // Forgets what was drawn so far (before the region is read whole).
  void forget() { takeDrawn(); }

 private:
  std::vector<std::pair<int, int>> takeDrawn() {
    // Events only wake the wait; the region itself says what was drawn.
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
    }
    XDamageSubtract(display_, damage_, None, drawn_);
    int count = 0;
    XRectangle* rectangles = XFixesFetchRegion(display_, drawn_, &count);
    std::vector<std::pair<int, int>> rows;
    for (int i = 0; i < count; ++i) rows.emplace_back(rectangles[i].y, rectangles[i].y + rectangles[i].height);
    if (rectangles) XFree(rectangles);
    std::sort(rows.begin(), rows.end());
    std::vector<std::pair<int, int>> merged;
    for (const auto& span : rows) {
      if (!merged.empty() && span.first <= merged.back().second)
        merged.back().second = std::max(merged.back().second, span.second);
      else
        merged.push_back(span);
    }
    return merged;
  }

  Display* display_;
  Damage damage_ = 0;
  XserverRegion drawn_ = 0;
};

// The region's rows, each with its count of pixels that differ from the
// picture expected there.
class RegionWatch {
 public:
  RegionWatch(ShmGrabber& grabber, ScreenDamage& damage, const Options& options)
      : grabber_(grabber), damage_(damage), options_(options), perRow_(std::size_t(options.height)) {}

  // Expects `reference` from now on: forgets what was drawn and reads the
  // region whole, before the clock of what is timed starts.
  bool expect(const Picture& reference) {
    reference_ = &reference;
    damage_.forget();
    return grabber_.countRows(options_.x, options_.y, 0, options_.height, reference, perRow_);
  }
  bool matches() const {
    for (int count : perRow_)
      if (count != 0) return false;
    return true;
  }
  // Waits up to `ms` for drawing and reads again the region's rows drawn.
  void follow(int ms) {
    for (const auto& [top, bottom] : damage_.drawnRows(ms)) {
      const int first = std::max(top - options_.y, 0);
      const int last = std::min(bottom - options_.y, options_.height);
      if (first < last) grabber_.countRows(options_.x, options_.y, first, last - first, *reference_, perRow_);
    }
  }

 private:
  ShmGrabber& grabber_;
  ScreenDamage& damage_;
  const Options& options_;
  const Picture* reference_ = nullptr;
  std::vector<int> perRow_;
};

// Presses and releases the key named `keysym` ("F11") through the X server's
// test extension, as a keyboard would; false when the name is unknown.
bool pressKey(Display* display, const std::string& keysym) {
  const KeySym symbol = XStringToKeysym(keysym.c_str());
  if (symbol == NoSymbol) return false;
  const KeyCode code = XKeysymToKeycode(display, symbol);
  if (code == 0) return false;
  XTestFakeKeyEvent(display, code, True, 0);
  XTestFakeKeyEvent(display, code, False, 0);
  XFlush(display);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = parse(argc, argv);
  if (!options) {
    std::fprintf(stderr,
                 "usage: %s --region X,Y,W,H (--reference FILE.ppm | --capture FILE.ppm [--settle MS]) "
                 "[--timeout MS] [--step KEY=FILE.ppm]... [--cycles N] [--hold MS] -- PROGRAM ARGS...\n",
                 argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "no X display\n");
    return 2;
  }
  int testEvent = 0, testError = 0, testMajor = 0, testMinor = 0;
  if (!options->steps.empty() && !XTestQueryExtension(display, &testEvent, &testError, &testMajor, &testMinor)) {
    std::fprintf(stderr, "the X server offers no test extension for pressing keys\n");
    return 2;
  }
  // The first frame's picture, then each step's.
  std::vector<Picture> references;
  if (!options->referencePath.empty()) {
    std::vector<std::string> paths{options->referencePath};
    for (const auto& step : options->steps) paths.push_back(step.second);
    for (const std::string& path : paths) {
      std::optional<Picture> reference = loadPpm(path);
      if (!reference || reference->width != options->width || reference->height != options->height) {
        std::fprintf(stderr, "cannot read a %dx%d picture from %s\n", options->width, options->height, path.c_str());
        return 2;
      }
      references.push_back(std::move(*reference));
    }
  }
  ShmGrabber grabber(display, options->width, options->height);
  if (!grabber.usable()) {
    std::fprintf(stderr, "the X server offers no shared memory images of 32 bits per pixel\n");
    return 2;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  ScreenDamage damage(display);
  if (!damage.usable()) {
    std::fprintf(stderr, "the X server reports no damage regions (DAMAGE and XFIXES)\n");
    return 2;
  }
  RegionWatch watch(grabber, damage, *options);
  if (!options->referencePath.empty() && !watch.expect(references[0])) {
    std::fprintf(stderr, "the X server refused to show the region\n");
    return 2;
  }
  XSync(display, False);

  const double start = nowMs();
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(options->command[0], options->command.data());
    _exit(127);
  }
  if (pid < 0) return 2;
  auto endProgram = [&] {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  };

  if (!options->capturePath.empty()) {
    usleep(useconds_t(options->settleMs) * 1000);
    bool saved =
        savePpm(grab(display, options->x, options->y, options->width, options->height), options->capturePath);
    for (const auto& [key, path] : options->steps) {
      saved = pressKey(display, key) && saved;
      usleep(useconds_t(options->settleMs) * 1000);
      saved = savePpm(grab(display, options->x, options->y, options->width, options->height), path) && saved;
    }
    endProgram();
    std::printf("captured=%s pid=%d\n", saved ? "yes" : "no", int(pid));
    return saved ? 0 : 1;
  }

  // Waits until the region shows what `watch` expects, from `since` on; the
  // time since then in ms, or -1 after the timeout.
  auto timeUntilShown = [&](double since) {
    while (nowMs() - since < options->timeoutMs) {
      const double polled = nowMs() - since;
      if (watch.matches()) return polled;
      watch.follow(50);
    }
    return -1.0;
  };

  double firstMap = -1;
  while (firstMap < 0 && nowMs() - start < options->timeoutMs) {
    if (waitForMap(display, 50)) firstMap = nowMs() - start;
  }
  const double firstFrame = firstMap < 0 ? -1 : timeUntilShown(start);
  // Read over the connection this time, as a check on the shared memory path.
  const int left = firstFrame < 0 ? -1
                                  : mismatches(grab(display, options->x, options->y, options->width, options->height),
                                               references[0]);
  usleep(useconds_t(options->holdMs) * 1000);
  const auto [hwm, rss] = memoryOf(pid);
  std::printf("first_frame_ms=%.1f first_map_ms=%.1f mismatched_px=%d pid=%d start_monotonic_ms=%.0f hwm_kib=%ld "
              "rss_kib=%ld",
              firstFrame, firstMap, left, int(pid), start, hwm, rss);
  bool allShown = firstFrame >= 0;
  if (!options->steps.empty() && allShown) {
    std::string times;
    for (int cycle = 0; cycle < options->cycles && allShown; ++cycle) {
      for (std::size_t step = 0; step < options->steps.size() && allShown; ++step) {
        watch.expect(references[step + 1]);
        const double pressed = nowMs();
        pressKey(display, options->steps[step].first);
        const double took = timeUntilShown(pressed);
        allShown = took >= 0;
        times += (times.empty() ? "" : ",") + std::to_string(took).substr(0, std::to_string(took).find('.') + 2);
      }
    }
    usleep(useconds_t(options->holdMs) * 1000);
    const auto [endHwm, endRss] = memoryOf(pid);
    std::printf(" steps_ms=%s end_hwm_kib=%ld end_rss_kib=%ld", times.c_str(), endHwm, endRss);
  }
  std::printf("\n");
  endProgram();
  // The connection stays open for the grabber's detach; it ends with the process.
  return allShown ? 0 : 1;
}
