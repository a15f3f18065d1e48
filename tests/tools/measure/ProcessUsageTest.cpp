// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <latch>
#include <memory>
#include <stdexcept>
#include <thread>

#include "twipkit/tools/measure/ProcessUsage.h"

namespace twipkit::measure {
namespace {

using namespace std::chrono_literals;

// Each sleep that blocks is one wake-up, whichever thread of the process sleeps: here
// another thread sleeps while this one waits for it, blocking once or twice.
TEST(ProcessUsageTest, CountsTheWakeUpsOfEveryThread) {
  constexpr int kSleeps = 40;
  const ProcessUsage usage(getpid());
  const ProcessUsage::Sample before = usage.Now();
  std::latch slept(1);
  std::latch sampled(1);
  std::thread sleeper([&] {
    for (int i = 0; i < kSleeps; ++i) std::this_thread::sleep_for(1ms);
    slept.count_down();
    sampled.wait();
  });
  slept.wait();
  const ProcessUsage::Sample after = usage.Now();
  sampled.count_down();
  sleeper.join();
  EXPECT_GE(after.wakeups - before.wakeups, kSleeps);
  EXPECT_GE(after.cpu, before.cpu);
  EXPECT_GT(after.at, before.at);
}

TEST(ProcessUsageTest, PeakMemoryHoldsWhatWasTouched) {
  constexpr size_t kBytes = 64 << 20;
  const auto block = std::make_unique<char[]>(kBytes);
  std::memset(block.get(), 1, kBytes);
  EXPECT_GE(ProcessUsage(getpid()).PeakResidentKb(), static_cast<int64_t>(kBytes / 1024));
}

TEST(ProcessUsageTest, RatesAreOfOneCoreAndPerSecond) {
  const auto t = std::chrono::steady_clock::now();
  const ProcessUsage::Sample from{.cpu = 1s, .wakeups = 10, .at = t};
  const ProcessUsage::Sample to{.cpu = 1s + 50ms, .wakeups = 30, .at = t + 10s};
  const ProcessUsage::Rate rate = ProcessUsage::Between(from, to);
  EXPECT_DOUBLE_EQ(rate.cpuPercent, 0.5);
  EXPECT_DOUBLE_EQ(rate.wakeupsPerSecond, 2.0);
  // No time between the two: no rate rather than a division by nothing.
  const ProcessUsage::Rate none = ProcessUsage::Between(to, to);
  EXPECT_EQ(none.cpuPercent, 0.0);
  EXPECT_EQ(none.wakeupsPerSecond, 0.0);
}

TEST(ProcessUsageTest, AProcessThatIsGoneIsAnError) {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  ASSERT_GT(child, 0);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_THROW(ProcessUsage(child).Now(), std::runtime_error);
  EXPECT_THROW(ProcessUsage(child).PeakResidentKb(), std::runtime_error);
}

}  // namespace
}  // namespace twipkit::measure
