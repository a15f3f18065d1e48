// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>

namespace twipkit::measure {

// What a running process has used so far, over all its threads, from /proc.
class ProcessUsage {
 public:
  struct Sample {
    std::chrono::nanoseconds cpu{};
    // Voluntary context switches: each time a thread slept and was woken again.
    int64_t wakeups = 0;
    std::chrono::steady_clock::time_point at;
  };
  struct Rate {
    double cpuPercent = 0;
    double wakeupsPerSecond = 0;
  };

  explicit ProcessUsage(pid_t pid) : pid_(pid) {}

  // Throws std::runtime_error when the process is gone.
  Sample Now() const;
  // The most resident memory the process has had, in kibibytes.
  int64_t PeakResidentKb() const;
  // Of one core, between two samples.
  static Rate Between(const Sample& from, const Sample& to);

 private:
  pid_t pid_;
};

}  // namespace twipkit::measure
