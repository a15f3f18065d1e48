// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/host/widgets/IntervalTimer.h"
#include "twipkit/host/widgets/Window.h"

namespace twipkit {
namespace {

// Runs two interval timers on the headless host's settable clock and records each tick as a name
// and a millisecond, such as "B@20". The fixture supplies the clock through now once the window is
// open; this must happen before time advances, because the tick handlers call it and an empty
// std::function throws.
class TimersWindow : public Window {
 public:
  TimersWindow() : Window("Timers") {
    Move(0, 0, 1500, 1500);
    for (const char* name : {"A", "B"}) {
      IntervalTimer& timer = Add<IntervalTimer>(name);
      timer.Timer.Connect(
          [this, &timer] { ticks.push_back(timer.Name() + "@" + std::to_string(now())); });
    }
  }
  IntervalTimer& A() { return *FindAs<IntervalTimer>("A"); }
  IntervalTimer& B() { return *FindAs<IntervalTimer>("B"); }
  std::vector<std::string> ticks;
  std::function<int64_t()> now;
};

class IntervalTimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = &env.Open<TimersWindow>();
    // The platform counts microseconds; the ticks are recorded in milliseconds.
    window->now = [this] { return env.Platform().NowMicros() / 1000; };
  }
  HeadlessHost env;
  TimersWindow* window = nullptr;
};

TEST_F(IntervalTimerTest, IntervalZeroOrNegativeNeverTicks) {
  for (const int32_t interval : {0, -5}) {
    window->A().Interval(interval);
    // Enabled explicitly, so that only the interval can be what keeps the timer silent.
    window->A().Enabled(true);
    env.Advance(1000);
  }
  EXPECT_TRUE(window->ticks.empty());
}

TEST_F(IntervalTimerTest, TicksComeInDeadlineOrderAtTheirOwnTimes) {
  window->A().Interval(30);
  window->B().Interval(20);
  env.Advance(65);
  // Both are due at 60, where A is expected first; B's next tick at 80 lies beyond the 65 ms
  // advanced.
  EXPECT_EQ(window->ticks, (std::vector<std::string>{"B@20", "A@30", "B@40", "A@60", "B@60"}));
}

TEST_F(IntervalTimerTest, SameIntervalOrReEnablingKeepsTheCountAndAnotherRestartsIt) {
  window->A().Interval(100);
  env.Advance(60);
  window->A().Interval(100);  // same interval: keeps counting
  window->A().Enabled(true);  // already enabled: keeps counting
  env.Advance(40);
  EXPECT_EQ(window->ticks, (std::vector<std::string>{"A@100"}));

  env.Advance(60);
  window->A().Interval(50);  // another interval: a fresh count from now (160)
  env.Advance(60);
  // 160 + 50 = 210; the old count would have ticked at 200.
  EXPECT_EQ(window->ticks.back(), "A@210");

  window->A().Enabled(false);
  env.Advance(20);
  window->A().Enabled(true);  // disabled then enabled: a fresh count from 230
  // Re-enabled at 220 + 20 = 240, so the tick falls at 240 + 50 = 290.
  env.Advance(60);
  EXPECT_EQ(window->ticks.back(), "A@290");
}

TEST_F(IntervalTimerTest, AHandlerMayChangeItsOwnInterval) {
  // The pattern of a held arrow box: a long first delay, then a fast repeat.
  window->A().Timer.Connect([this] { window->A().Interval(1); });
  window->A().Interval(100);
  env.Advance(103);
  // Both connected handlers run on each tick. The one at 100 changes the interval to 1; later
  // ticks set the same 1 again, which does not disturb the count.
  EXPECT_EQ(window->ticks, (std::vector<std::string>{"A@100", "A@101", "A@102", "A@103"}));
}

}  // namespace
}  // namespace twipkit
