// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "twipkit/host/runtime/Scheduler.h"

namespace twipkit {
namespace {

// A scheduler on a millisecond clock whose ticks write "name@ms" into a journal.
class Journal {
 public:
  TimerService::TimerId Add(const std::string& name) {
    return scheduler.Add([this, name] { Note(name); });
  }
  void Note(const std::string& name) {
    entries.push_back(name + "@" + std::to_string(scheduler.Now() / 1000));
  }
  // Moves the clock to ms and runs what is due there.
  void RunAt(int64_t ms) {
    scheduler.Now(ms * 1000);
    scheduler.RunDue();
  }

  Scheduler scheduler{1000};
  std::vector<std::string> entries;
};

class SchedulerTest : public ::testing::Test, public Journal {};

TEST_F(SchedulerTest, IntervalsRoundUpToTheClockResolution) {
  Scheduler desktopClock(15625);
  EXPECT_EQ(desktopClock.EffectiveIntervalMicros(1), 15625);
  EXPECT_EQ(desktopClock.EffectiveIntervalMicros(100), 109375);
  Scheduler exactClock(1000);
  EXPECT_EQ(exactClock.EffectiveIntervalMicros(1), 1000);
  EXPECT_EQ(exactClock.EffectiveIntervalMicros(1000), 1'000'000);
  EXPECT_GT(exactClock.EffectiveIntervalMicros(std::numeric_limits<int32_t>::max()), 0);
}

// At one deadline the timer added first ticks first, whichever was started first.
TEST_F(SchedulerTest, EqualDeadlinesTickInTheOrderTheTimersWereAdded) {
  const auto a = Add("A");
  const auto b = Add("B");
  scheduler.Start(b, 10);
  scheduler.Start(a, 10);
  RunAt(10);
  EXPECT_EQ(entries, (std::vector<std::string>{"A@10", "B@10"}));
}

// A clock that jumps past several intervals gives one tick, and the next comes an interval
// after the late one; a tick a little late keeps the timer's own beat.
TEST_F(SchedulerTest, ALateClockTicksOnceAndALittleLateKeepsTheBeat) {
  scheduler.Start(Add("A"), 10);
  RunAt(95);
  EXPECT_EQ(entries, (std::vector<std::string>{"A@95"}));
  EXPECT_EQ(scheduler.NextDeadline(), std::optional<int64_t>{105'000});
  RunAt(107);
  EXPECT_EQ(scheduler.NextDeadline(), std::optional<int64_t>{115'000});
}

TEST_F(SchedulerTest, OnlyRunningTimersHaveADeadline) {
  EXPECT_EQ(scheduler.NextDeadline(), std::nullopt);
  const auto a = Add("A");
  const auto b = Add("B");
  EXPECT_EQ(scheduler.NextDeadline(), std::nullopt);
  scheduler.Start(a, 30);
  scheduler.Start(b, 20);
  EXPECT_EQ(scheduler.NextDeadline(), std::optional<int64_t>{20'000});
  scheduler.Stop(b);
  EXPECT_EQ(scheduler.NextDeadline(), std::optional<int64_t>{30'000});
  scheduler.Remove(a);
  EXPECT_EQ(scheduler.NextDeadline(), std::nullopt);
  RunAt(100);
  EXPECT_TRUE(entries.empty());
}

// A ticks every 10 ms, B every 15 ms and is idle while the flag says so. B's idle ticks are
// left out on its beat, and once a tick of its own has found it idle it asks for no wake until
// something stirs: input, or another timer's tick. Its test is then asked at its next
// deadline, and from there it ticks on the beat it kept.
TEST_F(SchedulerTest, AnIdleTimerKeepsItsBeatButNeitherTicksNorWakesUntilStirred) {
  bool idle = true;
  const auto a = Add("A");
  const auto b = Add("B");
  scheduler.Start(a, 10);
  scheduler.Start(b, 15);
  int32_t asked = 0;
  scheduler.IdleWhile(b, [&] {
    ++asked;
    return idle;
  });
  EXPECT_EQ(scheduler.NextWake(), std::optional<int64_t>{10'000});
  scheduler.Stop(a);
  EXPECT_EQ(scheduler.NextWake(), std::optional<int64_t>{15'000});  // not asked yet
  scheduler.Start(a, 10);
  for (const int64_t ms : {10, 15, 20, 30}) RunAt(ms);
  EXPECT_EQ(entries, (std::vector<std::string>{"A@10", "A@20", "A@30"}));
  EXPECT_EQ(asked, 2);  // at 15 and 30, B's deadlines
  scheduler.Stop(a);
  EXPECT_EQ(scheduler.NextDeadline(), std::optional<int64_t>{45'000});
  EXPECT_EQ(scheduler.NextWake(), std::nullopt);
  idle = false;
  EXPECT_EQ(scheduler.NextWake(), std::nullopt);
  scheduler.Stir();
  EXPECT_EQ(scheduler.NextWake(), std::optional<int64_t>{45'000});
  EXPECT_EQ(asked, 2);  // a stir asks nothing by itself
  for (const int64_t ms : {45, 60}) RunAt(ms);
  EXPECT_EQ(entries, (std::vector<std::string>{"A@10", "A@20", "A@30", "B@45", "B@60"}));
  // Idle from a tick of its own on, as the tick leaves nothing more to do: its own tick
  // stirred it, so the next deadline asks once more.
  entries.clear();
  scheduler.IdleWhile(b, [this] { return !entries.empty(); });
  RunAt(75);
  EXPECT_EQ(scheduler.NextWake(), std::optional<int64_t>{90'000});
  RunAt(90);
  EXPECT_EQ(entries, (std::vector<std::string>{"B@75"}));
  EXPECT_EQ(scheduler.NextWake(), std::nullopt);
  // A fresh count is asked again.
  scheduler.Start(b, 15);
  EXPECT_EQ(scheduler.NextWake(), std::optional<int64_t>{105'000});
  // Gone with its timer.
  scheduler.Remove(b);
  scheduler.IdleWhile(b, [] { return true; });
  EXPECT_EQ(scheduler.NextDeadline(), std::nullopt);
}

TEST_F(SchedulerTest, UnknownIdsAreIgnored) {
  const auto a = Add("A");
  scheduler.Remove(a);
  for (const TimerService::TimerId id : {a, a + 1, TimerService::TimerId{0}}) {
    scheduler.Start(id, 10);
    scheduler.Stop(id);
    scheduler.Remove(id);
  }
  EXPECT_EQ(scheduler.NextDeadline(), std::nullopt);
  EXPECT_GT(Add("B"), a);  // ids are not reused
}

// What A's first tick does to the timers counts at once: the search for the next due timer
// starts afresh after each tick. A and B tick every 10 ms; the clock runs to 10, then 20.
TEST_F(SchedulerTest, ATickMayStopRemoveAddOrRestartTimers) {
  struct Case {
    const char* what;
    std::function<void(Journal&, TimerService::TimerId a, TimerService::TimerId b)> act;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"nothing", [](Journal&, auto, auto) {}, {"A@10", "B@10", "A@20", "B@20"}},
      {"stops B", [](Journal& j, auto, auto b) { j.scheduler.Stop(b); }, {"A@10", "A@20"}},
      {"removes B", [](Journal& j, auto, auto b) { j.scheduler.Remove(b); }, {"A@10", "A@20"}},
      // B's count starts again from 10.
      {"restarts B",
       [](Journal& j, auto, auto b) { j.scheduler.Start(b, 10); },
       {"A@10", "A@20", "B@20"}},
      // Its tick was copied before it ran: removing its own timer leaves it to finish.
      {"removes A",
       [](Journal& j, auto a, auto) { j.scheduler.Remove(a); },
       {"A@10", "B@10", "B@20"}},
      // A timer started in a tick counts from then, so it is not due in the same pass; at 20
      // it is the most overdue and ticks first.
      {"adds C",
       [](Journal& j, auto, auto) { j.scheduler.Start(j.Add("C"), 1); },
       {"A@10", "B@10", "C@20", "A@20", "B@20"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Journal journal;
    TimerService::TimerId a = 0;
    TimerService::TimerId b = 0;
    bool acted = false;
    a = journal.scheduler.Add([&] {
      journal.Note("A");
      if (!std::exchange(acted, true)) c.act(journal, a, b);
    });
    b = journal.Add("B");
    journal.scheduler.Start(a, 10);
    journal.scheduler.Start(b, 10);
    journal.RunAt(10);
    journal.RunAt(20);
    EXPECT_EQ(journal.entries, c.expected);
  }
}

}  // namespace
}  // namespace twipkit
