// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "twipkit/controls/combo/ControlCombo.h"
#include "twipkit/host/widgets/IntervalTimer.h"
#include "twipkit/tests/support/ComboHarness.h"

namespace twipkit {
namespace {

using combotest::ComboHarness;
using combotest::kPitch;

constexpr Colour kBlack = RGB(0, 0, 0);
constexpr Colour kGreen = RGB(0, 255, 0);
constexpr Colour kRed = RGB(255, 0, 0);

// Window pixels of the client origins the pointer watch measures from: the combo at (20, 20),
// the strip's two-pixel border, and the button 2100 twips (140 pixels) into the strip.
constexpr int32_t kStripX = 22;
constexpr int32_t kStripY = 22;
constexpr int32_t kButtonX = kStripX + 140;
constexpr int32_t kButtonY = kStripY;
// Far from the combo, inside the window.
constexpr int32_t kAwayX = 400;
constexpr int32_t kAwayY = 300;

class ControlComboDropDownTest : public ::testing::Test, public ComboHarness {
 protected:
  void MoveAway() { env.MoveToWindow(window, kAwayX, kAwayY); }
  bool CloseArmed() { return Child<IntervalTimer>("TimerOff").Enabled(); }
  // When the process would wake next with no input, in platform microseconds from now.
  std::optional<int64_t> WakeIn() {
    const auto wake = env.Host().Timers().NextWake();
    if (!wake) return std::nullopt;
    return *wake - env.Platform().NowMicros();
  }
};

TEST_F(ControlComboDropDownTest, TheButtonOfAComboWithoutItemsDoesNothing) {
  ClickButton();
  env.Advance(20);
  EXPECT_FALSE(Panel().Visible());
  EXPECT_FLOAT_EQ(combo().Height(), 285);
  EXPECT_EQ(ArrowColour(), kBlack);  // no pointer watch runs yet, even over the button
}

TEST_F(ControlComboDropDownTest, OpeningGrowsTheComboAndSlidesThePanelFortyTwipsAFrame) {
  Fill(10);
  std::vector<float> tops;
  window.probe.onFrame = [&] {
    if (Panel().Visible()) tops.push_back(Panel().Top());
  };
  ClickButton();
  window.probe.onFrame = nullptr;
  // From the bottom edge at the combo's top to 260, under the 285-twip strip, in 60 frames.
  std::vector<float> expected;
  expected.reserve(60);
  for (int32_t step = 0; step < 60; ++step)
    expected.push_back(-2100.0f + 40.0f * static_cast<float>(step));
  EXPECT_EQ(tops, expected);
  EXPECT_FLOAT_EQ(combo().Height(), 2385);
  EXPECT_FLOAT_EQ(Strip().Height(), 285);
  EXPECT_FLOAT_EQ(Bar().Height(), 2100);
  EXPECT_FLOAT_EQ(Catcher().Height(), 2100);
  EXPECT_EQ(ArrowColour(), kGreen);
  EXPECT_FLOAT_EQ(Highlight().Top(), 0);
  EXPECT_EQ(combo().ListGetIndex(), 1);
}

TEST_F(ControlComboDropDownTest, TheHighlightCoversTheRowWhoseBandHoldsThePointer) {
  Fill(10);
  ClickButton();
  struct Case {
    float y;
    int16_t row;
  } cases[] = {
      {0, 1},     {105, 1}, {210, 1},   // on a boundary k * 210 with k odd: row k
      {211, 2},   {420, 3},             // k = 2, even: row k + 1
      {630, 3},   {840, 5}, {1050, 5},  // ties go to the even index
      {2030, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    HoverPanel(c.y);
    EXPECT_FLOAT_EQ(Highlight().Top(), (c.row - 1) * kPitch);
    EXPECT_EQ(combo().ListGetIndex(), c.row);
  }
}

TEST_F(ControlComboDropDownTest, ACapturedMoveFarFromTheRowsKeepsTheHighlightOnThem) {
  struct Case {
    int32_t items;
    float y;
    int16_t row;
  } cases[] = {{11, -3000, 1}, {11, 5000, 10}, {3, 5000, 3}, {3, 1000, 3}, {1, 400, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.items << " items, Y " << c.y);
    ComboHarness open;
    open.Fill(c.items);
    open.ClickButton();
    open.HoverPanel(50);
    open.env.Press();  // the panel's label holds the pointer until release
    open.HoverPanel(c.y);
    EXPECT_FLOAT_EQ(open.Highlight().Top(), (c.row - 1) * kPitch);
    EXPECT_EQ(open.combo().ListGetIndex(), c.row);
    open.env.Release();
  }
}

TEST_F(ControlComboDropDownTest, APickWritesTheRowClosesThePanelAndRaisesClickLabelOnce) {
  Fill(11);
  ClickButton();
  ScrollToEnd();
  bool openAtClickLabel = true;
  int16_t numberAtClickLabel = 0;
  combo().ClickLabel.Connect([&] {
    openAtClickLabel = Panel().Visible();
    numberAtClickLabel = combo().ListGetIndex();
  });
  PickRow(3);
  EXPECT_EQ(window.clicks, 1);
  EXPECT_FALSE(openAtClickLabel);
  EXPECT_EQ(numberAtClickLabel, 4);
  EXPECT_EQ(Field().Text(), " Essai3");
  EXPECT_FLOAT_EQ(combo().Height(), 285);
  EXPECT_EQ(ArrowColour(), kBlack);
  // The same item picked again is written and reported again.
  ClickButton();
  PickRow(3);
  EXPECT_EQ(window.clicks, 2);
  EXPECT_EQ(numberAtClickLabel, 4);
}

TEST_F(ControlComboDropDownTest, ReopeningShowsTheHighlightAndTheScrollWhereTheyWere) {
  Fill(11);
  ClickButton();
  ScrollToEnd();
  HoverPanel(3 * kPitch + 50);  // row 4
  ClickButton();
  ClickButton();
  EXPECT_FLOAT_EQ(Highlight().Top(), 3 * kPitch);
  EXPECT_EQ(combo().ListGetIndex(), 5);
}

TEST_F(ControlComboDropDownTest, TheArrowTurnsRedAtTheNextTickOverTheClosedButtonsInside) {
  Fill(1);
  // The button is 15 x 18 pixels; its left column and top row do not count.
  struct Case {
    int32_t dx, dy;
    bool over;
  } cases[] = {{1, 1, true},  {7, 9, true},   {14, 17, true}, {0, 9, false},
               {7, 0, false}, {15, 9, false}, {7, 18, false}, {-40, 9, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.dx << ", " << c.dy);
    env.MoveToWindow(window, kButtonX + c.dx, kButtonY + c.dy);
    env.Advance(1);
    EXPECT_EQ(ArrowColour(), c.over ? kRed : kBlack);
  }
}

TEST_F(ControlComboDropDownTest, TheArrowFollowsThePointerTickByTickAndStaysGreenWhileOpen) {
  Fill(1);
  env.MoveToWindow(window, kButtonX + 7, kButtonY + 9);
  EXPECT_EQ(ArrowColour(), kBlack);
  env.Advance(1);
  EXPECT_EQ(ArrowColour(), kRed);
  MoveAway();
  EXPECT_EQ(ArrowColour(), kRed);
  env.Advance(1);
  EXPECT_EQ(ArrowColour(), kBlack);
  ClickButton();
  env.Advance(50);
  EXPECT_EQ(ArrowColour(), kGreen);
}

// Every tick leaves the arrow in its colour, but a resting pointer gives the window nothing
// new to show: an idle window repaints only when the colour changes.
TEST_F(ControlComboDropDownTest, TicksOverAnUnchangedArrowRepaintNothing) {
  Fill(1);
  struct Step {
    int32_t x, y;
    Colour arrow;
    int32_t presents;  // over the 200 ticks that follow the move
  } steps[] = {{kAwayX, kAwayY, kBlack, 0},
               {kButtonX + 7, kButtonY + 9, kRed, 1},
               {kButtonX + 9, kButtonY + 5, kRed, 0},
               {kAwayX, kAwayY, kBlack, 1}};
  for (const Step& step : steps) {
    SCOPED_TRACE(::testing::Message() << step.x << ", " << step.y);
    env.MoveToWindow(window, step.x, step.y);
    const int32_t before = env.Platform().Presents();
    env.Advance(200);
    EXPECT_EQ(env.Platform().Presents() - before, step.presents);
    EXPECT_EQ(ArrowColour(), step.arrow);
  }
}

// The watch asks for a wake only where its next tick may have something to do: after input,
// and after a tick that ran, for one look at the next beat. A tick finds something to do when
// the pointer moved onto the button (the arrow turns red) or off the open panel (the close
// is armed); then the close itself wakes the process a second on. Otherwise nothing does.
TEST_F(ControlComboDropDownTest, ThePointerWatchWakesTheProcessOnlyForATickThatChangesSomething) {
  constexpr std::optional<int64_t> kNextBeat = 1000;
  Fill(11);
  MoveAway();
  env.Advance(5);
  EXPECT_EQ(WakeIn(), std::nullopt);
  env.MoveToWindow(window, kButtonX + 7, kButtonY + 9);
  EXPECT_EQ(WakeIn(), kNextBeat);
  env.Advance(1);
  EXPECT_EQ(ArrowColour(), kRed);
  EXPECT_EQ(WakeIn(), kNextBeat);
  env.Advance(1);
  EXPECT_EQ(WakeIn(), std::nullopt);
  ClickButton();
  env.Advance(5);
  EXPECT_EQ(WakeIn(), std::nullopt);
  MoveAway();
  EXPECT_EQ(WakeIn(), kNextBeat);
  env.Advance(1);
  EXPECT_TRUE(CloseArmed());
  env.Advance(1);
  EXPECT_EQ(WakeIn(), std::optional<int64_t>{999'000});
  env.Advance(999);
  EXPECT_FALSE(Panel().Visible());
  env.Advance(1);
  EXPECT_EQ(WakeIn(), std::nullopt);
}

TEST_F(ControlComboDropDownTest, TheOpenPanelClosesOneSecondAfterTheFirstTickOutside) {
  Fill(11);
  ClickButton();
  MoveAway();
  env.Advance(1);  // this tick arms the close; every later one finds it armed
  EXPECT_TRUE(CloseArmed());
  env.Advance(999);
  EXPECT_TRUE(Panel().Visible());
  env.Advance(1);
  EXPECT_FALSE(Panel().Visible());
  EXPECT_FLOAT_EQ(combo().Height(), 285);
  EXPECT_EQ(ArrowColour(), kBlack);
  EXPECT_FALSE(CloseArmed());
  EXPECT_EQ(Child<IntervalTimer>("TimerOff").Interval(), 0);
}

TEST_F(ControlComboDropDownTest, APointerBackInsideWithinTheSecondKeepsThePanelOpen) {
  Fill(11);
  ClickButton();
  MoveAway();
  env.Advance(500);
  HoverPanel(300);
  env.Advance(1);
  EXPECT_FALSE(CloseArmed());
  env.Advance(2000);
  EXPECT_TRUE(Panel().Visible());
}

// The pointer watch compares the pointer with the strip's client origin on the screen; at a
// desktop scale both are the logical pixels of a screen of device ones, so the edges hold
// where the window's origin falls between logical pixels too.
class ComboInsideTest : public ::testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(Scales, ComboInsideTest, ::testing::Values("1", "1.5", "2"),
                         [](const auto& scaleInfo) {
                           std::string name = std::string("Scale") + scaleInfo.param;
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name;
                         });

TEST_P(ComboInsideTest, InsideIsTheStripsClientOriginOnAsWideAsTheStripAndAsHighAsBoth) {
  // 2340 / 15 = 156 wide, 2100 / 15 + 285 / 15 = 159 high; edges at 0 count.
  struct Case {
    int32_t dx, dy;
    bool inside;
  } cases[] = {{0, 0, true},   {155, 158, true}, {-1, 0, false},
               {0, -1, false}, {156, 0, false},  {0, 159, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.dx << ", " << c.dy);
    ComboHarness open(DeviceScale::Named(GetParam()).value());
    open.Fill(10);
    open.ClickButton();
    open.env.MoveToWindow(open.window, kStripX + c.dx, kStripY + c.dy);
    open.env.Advance(1100);
    EXPECT_EQ(open.Panel().Visible(), c.inside);
  }
}

TEST_F(ControlComboDropDownTest, ALateCloseAfterTheButtonClosedThePanelClosesNothing) {
  Fill(11);
  ClickButton();
  MoveAway();
  env.Advance(1);
  ClickButton();  // closes; the armed close stays armed
  EXPECT_TRUE(CloseArmed());
  env.Advance(1500);
  EXPECT_FALSE(CloseArmed());
  EXPECT_FALSE(Panel().Visible());
  EXPECT_FLOAT_EQ(combo().Height(), 285);
}

TEST_F(ControlComboDropDownTest, AClickOnTheButtonDuringTheSlideClosesThePanel) {
  Fill(10);
  // Time passes while each frame is presented, as on a real display, so timers tick during
  // the slide; a second click arrives ten frames in.
  window.probe.onFrame = [&] { env.Platform().SetNowMicros(env.Platform().NowMicros() + 4000); };
  auto& clicker = window.Add<IntervalTimer>("Clicker");
  clicker.Interval(40);
  float topAtSecondClick = 0.0f;
  float heightAfterSecondClick = 0.0f;
  clicker.Timer.Connect([&] {
    clicker.Enabled(false);
    topAtSecondClick = Panel().Top();
    env.Press();
    env.Release();
    heightAfterSecondClick = combo().Height();
  });
  ClickButton();
  window.probe.onFrame = nullptr;
  EXPECT_LT(topAtSecondClick, 0.0f);  // mid-slide
  EXPECT_FLOAT_EQ(heightAfterSecondClick, 285);
  EXPECT_FALSE(Panel().Visible());
  EXPECT_FLOAT_EQ(combo().Height(), 285);
  // The hidden panel finished its slide.
  EXPECT_FLOAT_EQ(Panel().Top(), 260);
}

}  // namespace
}  // namespace twipkit
