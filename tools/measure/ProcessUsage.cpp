// SPDX-License-Identifier: MIT
#include "twipkit/tools/measure/ProcessUsage.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

namespace twipkit::measure {
namespace {

// The number after "key:" in a /proc status file, or nothing.
std::optional<int64_t> StatusField(const std::filesystem::path& status, const std::string& key) {
  std::ifstream lines(status);
  std::string line;
  while (std::getline(lines, line)) {
    // The colon keeps a longer key with the same beginning from matching. stoll skips the blanks
    // before the number and stops at a unit after it.
    if (line.starts_with(key + ":")) return std::stoll(line.substr(key.size() + 1));
  }
  return std::nullopt;
}

}  // namespace

// Adds up the threads alive now: the first number of each schedstat is the thread's time on a CPU
// in nanoseconds.
ProcessUsage::Sample ProcessUsage::Now() const {
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid_) + "/task";
  Sample sample{.at = std::chrono::steady_clock::now()};
  // With an error code the listing of a missing process does not throw: the loop runs zero times
  // and the error is reported after it.
  std::error_code error;
  // A thread may end between the listing and the reading: it is left out.
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    std::ifstream schedstat(task.path() / "schedstat");
    int64_t onCpuNs = 0;
    if (!(schedstat >> onCpuNs)) continue;
    sample.cpu += std::chrono::nanoseconds(onCpuNs);
    sample.wakeups += StatusField(task.path() / "status", "voluntary_ctxt_switches").value_or(0);
  }
  if (error) throw std::runtime_error("process " + std::to_string(pid_) + " is gone");
  return sample;
}

int64_t ProcessUsage::PeakResidentKb() const {
  const auto peak = StatusField("/proc/" + std::to_string(pid_) + "/status", "VmHWM");
  // A status file that cannot be opened and one without this line are both taken as a process that
  // is gone.
  if (!peak) throw std::runtime_error("process " + std::to_string(pid_) + " is gone");
  return *peak;
}

// Expects the earlier sample first; no time between them gives zero rates. 50 ms of CPU over 200
// ms is 25 percent, and two cores kept busy give 200.
ProcessUsage::Rate ProcessUsage::Between(const Sample& from, const Sample& to) {
  const std::chrono::duration<double> seconds = to.at - from.at;
  if (seconds.count() <= 0) return {};
  const std::chrono::duration<double> cpu = to.cpu - from.cpu;
  return {.cpuPercent = cpu / seconds * 100,
          .wakeupsPerSecond = static_cast<double>(to.wakeups - from.wakeups) / seconds.count()};
}

}  // namespace twipkit::measure
