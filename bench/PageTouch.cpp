// SPDX-License-Identifier: GPL-3.0-or-later
// What the first touch of memory costs on this machine: the floor under every
// figure of a new frame or a new picture of the window's size. A frame of
// 2880 x 2160 is some 25 MB of new shared memory that the program writes and
// the display server then reads; each picture of 2400 x 1800 is 17 MB of the
// program's own. On a machine where a first touch of a page is cheap, all of
// it takes a few milliseconds; where it is not, it sets how fast any program
// can show a frame of that size.
//
//   kolvex_page_touch [MiB]     (default 25)
//
// Prints one line per way of touching, in milliseconds, each with a copy of
// memory already touched for comparison.

#include <sys/mman.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

double nowMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

char* mapAnonymous(std::size_t bytes, int extraFlags = 0) {
  void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | extraFlags, -1, 0);
  if (memory == MAP_FAILED) {
    std::perror("mmap");
    std::exit(1);
  }
  return static_cast<char*>(memory);
}

// Time of `touch` in milliseconds.
template <typename Touch>
double timed(Touch touch) {
  const double start = nowMs();
  touch();
  return nowMs() - start;
}

// A huge-page aligned mapping advised for huge pages, as the game's pictures have.
char* mapHuge(std::size_t bytes) {
  constexpr std::size_t huge = std::size_t(2) << 20;
  char* mapped = mapAnonymous(bytes + huge);
  char* aligned = reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(mapped) + huge - 1) & ~(huge - 1));
  madvise(aligned, bytes, MADV_HUGEPAGE);
  return aligned;
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  const std::size_t mib = argc > 1 ? std::size_t(std::atol(argv[1])) : 25;
  const std::size_t bytes = (mib > 0 ? mib : 25) << 20;
  std::printf("%zu MiB, %ld-byte pages\n", mib, sysconf(_SC_PAGESIZE));

  char* fresh = mapAnonymous(bytes);
  std::printf("write new memory                          %7.1f ms\n", timed([&] { std::memset(fresh, 1, bytes); }));
  char* second = mapAnonymous(bytes);
  std::memset(second, 2, bytes);
  std::printf("copy between two touched areas            %7.1f ms\n",
              timed([&] { std::memcpy(second, fresh, bytes); }));

  char* populated = mapAnonymous(bytes);
#ifdef MADV_POPULATE_WRITE
  std::printf("populate new memory ahead                 %7.1f ms\n",
              timed([&] { madvise(populated, bytes, MADV_POPULATE_WRITE); }));
#endif
  std::printf("  then write it                           %7.1f ms\n",
              timed([&] { std::memset(populated, 3, bytes); }));

  char* huge = mapHuge(bytes);
  std::printf("write new memory in huge pages            %7.1f ms\n", timed([&] { std::memset(huge, 4, bytes); }));

  // Memory shared with another process, as a frame is with the display server.
  char* shared = static_cast<char*>(mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  if (shared == MAP_FAILED) return 1;
  std::printf("write new shared memory                   %7.1f ms\n", timed([&] { std::memset(shared, 5, bytes); }));
  const pid_t child = fork();
  if (child == 0) {
    // The child's own page tables start empty for the shared pages, as the
    // server's do for a frame it has just been given; its private copy of
    // `second` is written first so that it costs nothing below.
    std::memset(second, 6, bytes);
    std::printf("read it from another process              %7.1f ms\n",
                timed([&] { std::memcpy(second, shared, bytes); }));
    std::printf("  and again                               %7.1f ms\n",
                timed([&] { std::memcpy(second, shared, bytes); }));
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return 0;
}
