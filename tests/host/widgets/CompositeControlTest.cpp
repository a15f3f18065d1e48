// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/host/widgets/CompositeControl.h"
#include "twipkit/host/widgets/IntervalTimer.h"
#include "twipkit/host/widgets/Label.h"
#include "twipkit/host/widgets/Window.h"

namespace twipkit {
namespace {

// Logs the callbacks of composite controls and their window into one shared journal and compares
// the order with what is expected. The journal is global because the controls already write to it
// while the window is being constructed, before a test holds any reference to it; the fixture
// empties it before each test. Further tests cover contained controls, exact geometry, and a
// widget removed inside its own event handler.
std::vector<std::string> journal;

class Probe : public CompositeControl {
 public:
  explicit Probe(std::string name) : CompositeControl(std::move(name)) {}
  // Declaring this hides the base overloads, so the using-declaration below brings back the
  // getter. The qualified call matters: an unqualified one would call this function again.
  void Height(float vNewValue) { CompositeControl::Height(vNewValue); }
  using CompositeControl::Height;
  // A control that writes its own size hears Resize inside the write.
  void GrowBy(float twips) {
    journal.push_back("grow");
    // Resize is called before this setter returns, so its entry lands between "grow" and "grown".
    Height(Height() + twips);
    journal.push_back("grown");
  }

 protected:
  void Initialize() override { journal.push_back("Initialize " + Name()); }
  void Resize() override {
    // The cast drops the fraction, giving "600" where std::to_string on a float would give
    // "600.000000".
    journal.push_back("Resize " + Name() + " " + std::to_string(static_cast<int>(Height())));
  }
  void Show() override { journal.push_back("Show " + Name()); }
};

class ProbeWindow : public Window {
 public:
  ProbeWindow() : Window("Probes") {
    Move(0, 0, 3000, 3000);
    Probe& one = Add<Probe>("One");
    one.Move(0, 0, 600, 600);
    Probe& two = Add<Probe>("Two");
    // Hidden before it is sized, to show that Resize does not depend on visibility.
    two.Visible(false);
    two.Move(0, 900, 600, 600);
    two.AddContained<Label>("Image1");
    two.AddContained<Label>("Other");
  }
  void Load() override { journal.push_back("Load"); }
};

class CompositeControlTest : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
  HeadlessHost env;
};

TEST_F(CompositeControlTest, LifeRunsInitializeResizeLoadThenShowForVisibleControls) {
  ProbeWindow& window = env.Open<ProbeWindow>();
  // Each control is initialised and sized before the next is added, all inside the window's
  // constructor, so Load comes after both. Two is hidden and therefore gets no Show until it is
  // made visible.
  EXPECT_EQ(journal, (std::vector<std::string>{"Initialize One", "Resize One 600", "Initialize Two",
                                               "Resize Two 600", "Load", "Show One"}));
  journal.clear();
  window.FindAs<Probe>("Two")->Visible(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"Show Two"}));
}

TEST_F(CompositeControlTest, ResizeFollowsEverySizeChangeOnlyAndItsOwnWrites) {
  ProbeWindow& window = env.Open<ProbeWindow>();
  Probe& one = *window.FindAs<Probe>("One");
  journal.clear();
  one.Move(300, 300);            // a move alone is no resize
  one.Move(300, 300, 600, 600);  // same size
  one.GrowBy(150);
  EXPECT_EQ(journal, (std::vector<std::string>{"grow", "Resize One 750", "grown"}));
  EXPECT_FLOAT_EQ(one.Left(), 300);
}

TEST_F(CompositeControlTest, ContainedControlsAreThoseTheOwnerPlacedInOrder) {
  ProbeWindow& window = env.Open<ProbeWindow>();
  Probe& two = *window.FindAs<Probe>("Two");
  const auto contained = two.ContainedControls();
  ASSERT_EQ(contained.size(), 2u);
  EXPECT_EQ(contained[0]->Name(), "Image1");
  EXPECT_EQ(contained[1]->Name(), "Other");
  EXPECT_TRUE(window.FindAs<Probe>("One")->ContainedControls().empty());
}

TEST_F(CompositeControlTest, GeometryIsStoredExactlyAsWritten) {
  ProbeWindow& window = env.Open<ProbeWindow>();
  Probe& one = *window.FindAs<Probe>("One");
  // None of these is a whole number of 15-twip pixels (-22.5 is -1.5 pixels), so rounding to
  // pixels would break the exact comparisons.
  one.Move(-22.5f, 58.7333f, 435.0f / 7.40625f, 1e-3f);
  EXPECT_EQ(one.Left(), -22.5f);
  EXPECT_EQ(one.Top(), 58.7333f);
  EXPECT_EQ(one.Width(), 435.0f / 7.40625f);
  EXPECT_EQ(one.Height(), 1e-3f);
}

TEST_F(CompositeControlTest, NestedEventProcessingSurvivesUnloading) {
  ProbeWindow& window = env.Open<ProbeWindow>();
  Label& doomed = window.Add<Label>("Doomed");
  doomed.Move(0, 2000, 600, 600);
  IntervalTimer& timer = window.Add<IntervalTimer>("Late");
  int32_t presses = 0;
  int32_t ticks = 0;
  // A tick that falls due during the nested pass still reaches the unloaded label.
  timer.Timer.Connect([&] {
    ++ticks;
    doomed.Caption("still alive until the outermost handler returns");
  });
  doomed.MouseDown.Connect([&](int16_t&, int16_t&, float&, float&) {
    ++presses;
    // The label leaves the window while its own handler is running, yet the timer's handler and
    // the check below still use it by reference. It must therefore live until the outermost
    // handler returns.
    window.Remove(doomed);
    env.Host().DoEvents();  // a nested pass, as a sliding panel makes
    EXPECT_EQ(doomed.Caption(), "still alive until the outermost handler returns");
  });
  timer.Interval(10);
  // 10'000 microseconds match the 10 ms interval, so the tick is due by the time the nested
  // DoEvents runs.
  env.Platform().SetNowMicros(env.Platform().NowMicros() + 10'000);  // due, not yet run
  // Inside the label, which covers 0 to 600 across and 2000 to 2600 down.
  env.MoveToTwips(window, 100, 2100);
  env.Press();
  env.Release();
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(window.Find("Doomed"), nullptr);
}

}  // namespace
}  // namespace twipkit
