// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "twipkit/controls/combo/ControlCombo.h"
#include "twipkit/host/widgets/IntervalTimer.h"
#include "twipkit/tests/support/ComboHarness.h"

// The slide runs inside the drop button's handler and lets pending events through between
// its steps, so anything can happen in the middle of it: a pick, another click, the window
// closing, a timer that hides, resizes or unloads the combo. Each must leave the combo (or
// what is left of it) answering, with nothing for the sanitizers to report.
namespace twipkit {
namespace {

using combotest::ComboHarness;

class ControlComboNestingTest : public ::testing::Test, public ComboHarness {
 protected:
  // Opens the panel and runs act that many ms (4 ms a frame) into its slide, from a timer;
  // time passes while each frame is presented, as on a real display.
  void DuringTheSlide(const std::function<void()>& act, int32_t milliseconds = 40) {
    Fill(11);
    window.probe.onFrame = [&] { env.Platform().SetNowMicros(env.Platform().NowMicros() + 4000); };
    auto& trigger = window.Add<IntervalTimer>("Trigger");
    trigger.Interval(milliseconds);
    trigger.Timer.Connect([&] {
      trigger.Enabled(false);
      topWhenActing = Panel().Top();
      act();
    });
    ClickButton();
    window.probe.onFrame = nullptr;
  }

  float topWhenActing = 0.0f;
};

TEST_F(ControlComboNestingTest, APickDuringTheSlidePicksOnceAndClosesThePanel) {
  // Only the panel's lower edge has come out from under the strip yet.
  // Forty frames in, the panel's lower rows have come out from under the strip.
  DuringTheSlide([&] { ClickAt(Catcher(), 600.0f, Catcher().Height() - 300.0f); }, 160);
  EXPECT_LT(topWhenActing, 0.0f);  // mid-slide
  EXPECT_EQ(window.clicks, 1);
  EXPECT_GE(combo().ListGetIndex(), 1);
  EXPECT_LE(combo().ListGetIndex(), 10);
  EXPECT_FALSE(Panel().Visible());
  EXPECT_FLOAT_EQ(combo().Height(), combotest::kComboHeight);
}

TEST_F(ControlComboNestingTest, ClosingTheWindowDuringTheSlideEndsItQuietly) {
  DuringTheSlide([&] { env.Host().Close(window); });
  EXPECT_LT(topWhenActing, 0.0f);
  EXPECT_FALSE(window.Shown());
  env.Advance(2000);  // the combo's timers do not tick for a closed window
}

TEST_F(ControlComboNestingTest, ATimerThatUnloadsTheComboDuringTheSlide) {
  DuringTheSlide([&] { window.Remove(combo()); });
  env.Advance(2000);
  EXPECT_EQ(window.Find("ControlCombo1"), nullptr);
}

TEST_F(ControlComboNestingTest, ATimerThatHidesOrResizesTheComboDuringTheSlide) {
  struct Case {
    const char* what;
    std::function<void(ControlCombo&)> act;
  };
  const Case cases[] = {
      {"hidden", [](ControlCombo& c) { c.Visible(false); }},
      {"widened", [](ControlCombo& c) { c.Width(4000.0f); }},
      {"flattened", [](ControlCombo& c) { c.Height(0.0f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ComboHarness fresh;
    fresh.Fill(11);
    fresh.window.probe.onFrame = [&] {
      fresh.env.Platform().SetNowMicros(fresh.env.Platform().NowMicros() + 4000);
    };
    auto& trigger = fresh.window.Add<IntervalTimer>("Trigger");
    trigger.Interval(40);
    trigger.Timer.Connect([&] {
      trigger.Enabled(false);
      c.act(fresh.combo());
    });
    fresh.ClickButton();
    fresh.window.probe.onFrame = nullptr;
    fresh.env.Advance(2000);
    fresh.env.Render(fresh.window);
    EXPECT_EQ(fresh.combo().ListCount(), 11);
  }
}

}  // namespace
}  // namespace twipkit
