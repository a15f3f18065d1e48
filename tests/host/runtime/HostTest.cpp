// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/host/headless/HeadlessPlatform.h"
#include "twipkit/host/runtime/Host.h"
#include "twipkit/host/widgets/IntervalTimer.h"
#include "twipkit/host/widgets/Label.h"
#include "twipkit/host/widgets/PictureBox.h"
#include "twipkit/host/widgets/Services.h"
#include "twipkit/host/widgets/Window.h"

namespace twipkit {
namespace {

// A label that says when it is destroyed.
class Probe : public Label {
 public:
  Probe(std::string name, bool& destroyed) : Label(std::move(name)), destroyed_(destroyed) {}
  ~Probe() override { destroyed_ = true; }

 private:
  bool& destroyed_;
};

// A 100 x 100 pixel window with a surface holding a probe at (20, 20) pixels, and a timer.
class ProbeWindow : public Window {
 public:
  explicit ProbeWindow(bool& destroyed)
      : Window("Probes"),
        holder(Add<PictureBox>("Holder")),
        probe(holder.Add<Probe>("Probe", destroyed)),
        timer(Add<IntervalTimer>("Timer")) {
    Move(0, 0, 1500, 1500);
    holder.Border(BorderStyle::kNone);
    holder.Move(0, 0, 1500, 1500);
    probe.Move(300, 300, 600, 600);
  }
  PictureBox& holder;
  Probe& probe;
  IntervalTimer& timer;
};

class HostTest : public ::testing::Test {
 protected:
  HeadlessHost env;
  bool destroyed = false;
  ProbeWindow& window = env.Open<ProbeWindow>(destroyed);
};

// The probe's press handler lets pending events through, during which a tick falls due that
// unloads the surface holding the probe and lets pending events through again. The handlers
// further up still run on a live probe, which is destroyed once the outermost has returned.
TEST_F(HostTest, AWidgetUnloadedWhileAHandlerFurtherUpRunsLivesUntilTheOutermostReturns) {
  std::vector<std::string> seen;
  const auto note = [&](const std::string& where) {
    seen.push_back(where + (destroyed ? ": destroyed" : ": alive, " + window.probe.Caption()));
  };
  window.timer.Timer.Connect([&] {
    window.timer.Enabled(false);
    window.Remove(window.holder);
    env.Host().DoEvents();
    note("tick");
  });
  window.probe.MouseDown.Connect([&](int16_t&, int16_t&, float&, float&) {
    window.probe.Caption("pressed");
    window.timer.Interval(5);
    env.Platform().SetNowMicros(env.Platform().NowMicros() + 5000);  // due, not yet run
    env.Host().DoEvents();
    note("press");
  });
  env.MoveToWindow(window, 30, 30);
  env.Press();
  EXPECT_EQ(seen, (std::vector<std::string>{"tick: alive, pressed", "press: alive, pressed"}));
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(window.Find("Probe"), nullptr);
  env.Release();  // the pointer's capture went with the probe
}

// Each timer due at the platform's time ticks once, in deadline order, however late; the
// unloads its ticks make are done when RunDueTimers returns.
TEST_F(HostTest, RunDueTimersTicksEachDueTimerOnceAtThePlatformsTime) {
  IntervalTimer& later = window.Add<IntervalTimer>("Later");
  std::vector<std::string> ticks;
  const auto note = [&](const char* name) {
    return [&, name] {
      ticks.push_back(std::string(name) + "@" + std::to_string(env.Host().Timers().Now() / 1000));
    };
  };
  later.Timer.Connect(note("Later"));
  window.timer.Timer.Connect(note("Timer"));
  window.timer.Timer.Connect([&] { window.Remove(window.holder); });
  later.Interval(20);
  window.timer.Interval(10);
  env.Platform().SetNowMicros(45'000);
  env.Host().RunDueTimers();
  EXPECT_EQ(ticks, (std::vector<std::string>{"Timer@45", "Later@45"}));
  EXPECT_TRUE(destroyed);
  env.Host().RunDueTimers();  // nothing more is due at the same time
  EXPECT_EQ(ticks.size(), 2u);
}

class PlainWindow : public Window {
 public:
  PlainWindow() : Window("Plain") { Move(0, 0, 1500, 1500); }
};

TEST_F(HostTest, AWindowClosedIsNoLongerShownNorPresented) {
  PlainWindow& other = env.Open<PlainWindow>();
  PlainWindow& unopened = env.Host().Create<PlainWindow>();
  env.Host().Close(unopened);  // never shown: nothing to close
  EXPECT_FALSE(unopened.Shown());

  env.Host().Close(window);
  EXPECT_FALSE(window.Shown());
  EXPECT_TRUE(other.Shown());
  EXPECT_TRUE(env.Host().AnyWindowShown());
  env.Host().Close(window);  // twice is once
  EXPECT_TRUE(env.Host().AnyWindowShown());

  // A change in the closed window presents nothing; one in a shown window presents it once,
  // and a pass with nothing changed presents nothing.
  const int32_t presents = env.Platform().Presents();
  window.probe.Caption("changed");
  env.Host().DoEvents();
  EXPECT_EQ(env.Platform().Presents(), presents);
  Label& label = other.Add<Label>("Label");
  label.Move(0, 0, 600, 300);  // a label with no size shows nothing, so changes nothing
  label.Caption("changed");
  env.Host().DoEvents();
  env.Host().DoEvents();
  EXPECT_EQ(env.Platform().Presents(), presents + 1);

  env.Host().Close(other);
  EXPECT_FALSE(env.Host().AnyWindowShown());
}

// A platform whose wait for input only lets its clock run to the end of the wait.
class WaitingPlatform : public HeadlessPlatform {
 public:
  void PumpEvents(Host&, int64_t timeoutMicros) override {
    waits.push_back(timeoutMicros);
    SetNowMicros(NowMicros() + timeoutMicros);
    if (onWait) onWait();
  }
  std::vector<int64_t> waits;
  // What arrives while the loop waits.
  std::function<void()> onWait;
};

// A window with a 2.5 s timer; what its ticks do is the test's.
class SlowWindow : public Window {
 public:
  explicit SlowWindow(std::function<void()> tick)
      : Window("Slow"), timer(Add<IntervalTimer>("Timer")) {
    Move(0, 0, 1500, 1500);
    timer.Interval(2500);
    timer.Timer.Connect(std::move(tick));
  }
  IntervalTimer& timer;
};

// The loop waits for input until the next timer is due, a second at most, and returns once
// no window is shown.
TEST(HostLoopTest, RunLoopWaitsForTheNextTimerASecondAtMostAndEndsWithTheLastWindow) {
  WaitingPlatform platform;
  Host host(platform);
  std::vector<int64_t> ticks;
  SlowWindow* window = nullptr;
  window = &host.Create<SlowWindow>([&] {
    ticks.push_back(platform.NowMicros());
    if (ticks.size() == 2) host.Close(*window);
  });
  host.Open(*window);
  EXPECT_EQ(host.RunLoop(), 0);
  EXPECT_EQ(ticks, (std::vector<int64_t>{2'500'000, 5'000'000}));
  ASSERT_GE(platform.waits.size(), 6u);
  EXPECT_EQ(std::vector<int64_t>(platform.waits.begin(), platform.waits.begin() + 6),
            (std::vector<int64_t>{1'000'000, 1'000'000, 500'000, 1'000'000, 1'000'000, 500'000}));
}

// A 1 ms timer that is idle asks for no wake once its first tick has found it so: the loop
// then sleeps a second at a time, as with no timer, until what arrives in the second of them
// makes it busy; it then ticks at once.
TEST(HostLoopTest, RunLoopSleepsThroughTheTicksOfAnIdleTimer) {
  WaitingPlatform platform;
  Host host(platform);
  bool idle = true;
  std::vector<int64_t> ticks;
  SlowWindow* window = nullptr;
  window = &host.Create<SlowWindow>([&] {
    ticks.push_back(platform.NowMicros());
    host.Close(*window);
  });
  window->timer.Interval(1);
  window->timer.IdleWhile([&idle] { return idle; });
  platform.onWait = [&] { idle = platform.waits.size() < 3; };
  host.Open(*window);
  EXPECT_EQ(host.RunLoop(), 0);
  EXPECT_EQ(ticks, (std::vector<int64_t>{2'001'000}));
  EXPECT_EQ(std::vector<int64_t>(platform.waits.begin(), platform.waits.begin() + 3),
            (std::vector<int64_t>{1000, 1'000'000, 1'000'000}));
}

// While a host lives the widgets reach it through Services; one made while another lives
// stands in for it until it goes.
TEST(HostServicesTest, ANestedHostStandsInForTheOuterOneUntilItGoes) {
  EXPECT_EQ(Services::Timers(), nullptr);
  {
    HeadlessHost outer;
    EXPECT_EQ(Services::Timers(), &outer.Host().Timers());
    {
      HeadlessHost inner;
      EXPECT_EQ(Services::Timers(), &inner.Host().Timers());
      EXPECT_EQ(Services::Events(), &inner.Host());
      EXPECT_EQ(Services::GetDesktop(), &inner.Platform());
    }
    EXPECT_EQ(Services::Timers(), &outer.Host().Timers());
    EXPECT_EQ(Services::GetDesktop(), &outer.Platform());
  }
  EXPECT_EQ(Services::Timers(), nullptr);
  EXPECT_EQ(Services::Events(), nullptr);
}

}  // namespace
}  // namespace twipkit
