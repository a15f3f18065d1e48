// SPDX-License-Identifier: MIT
// The floor of an idle window whose timer ticks 64 times a second: a process that does
// nothing but sleep until each tick, measured from outside beside the window.
#include <time.h>

int main() {
  constexpr long kTickNanos = 1'000'000'000L / 64;
  timespec next{};
  clock_gettime(CLOCK_MONOTONIC, &next);
  for (;;) {
    next.tv_nsec += kTickNanos;
    if (next.tv_nsec >= 1'000'000'000L) {
      next.tv_nsec -= 1'000'000'000L;
      ++next.tv_sec;
    }
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
  }
}
