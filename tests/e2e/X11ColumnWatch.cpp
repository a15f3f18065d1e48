// SPDX-License-Identifier: MIT
// Watches one pixel column of a window as fast as the X server answers and prints a line
// "MILLISECONDS CHECKSUM" each time the column looks different from the time before, so a
// script can see motion too quick for screenshots. It starts with the column as it is and
// stops after the given time.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

uint64_t Checksum(XImage* image, int height) {
  uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (int y = 0; y < height; ++y) {
    hash = (hash ^ XGetPixel(image, 0, y)) * 1099511628211ull;
  }
  return hash;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: x11-column-watch WINDOW_ID X Y HEIGHT MILLISECONDS\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "x11-column-watch: cannot open the display\n");
    return 1;
  }
  const auto window = static_cast<::Window>(std::strtoul(argv[1], nullptr, 0));
  const int x = std::atoi(argv[2]);
  const int y = std::atoi(argv[3]);
  const int height = std::atoi(argv[4]);
  const auto duration = std::chrono::milliseconds(std::atoi(argv[5]));
  const auto start = std::chrono::steady_clock::now();
  bool first = true;
  uint64_t previous = 0;
  while (std::chrono::steady_clock::now() - start < duration) {
    XImage* image =
        XGetImage(display, window, x, y, 1, static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr) {
      std::fprintf(stderr, "x11-column-watch: cannot read the window\n");
      XCloseDisplay(display);
      return 1;
    }
    const uint64_t sum = Checksum(image, height);
    XDestroyImage(image);
    if (first || sum != previous) {
      const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
          std::chrono::steady_clock::now() - start);
      std::printf("%lld %016llx\n", static_cast<long long>(elapsed.count()),
                  static_cast<unsigned long long>(sum));
      std::fflush(stdout);
      first = false;
      previous = sum;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  XCloseDisplay(display);
  return 0;
}
