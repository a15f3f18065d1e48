// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

#include "twipkit/host/values/ScreenTypes.h"
#include "twipkit/tests/support/DrScrollBarHarness.h"

// Inputs where a DR bar's arithmetic has no defined answer: each must come through with
// the behaviour chosen for it, in both bars, and with nothing for the sanitizers to report.
namespace twipkit {
namespace {

using drtest::DrBarHarness;
using drtest::Vertical;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

template <typename Axis>
class DrScrollBarLimitsTest : public ::testing::Test, public DrBarHarness<Axis> {
 protected:
  static constexpr bool kVertical = std::is_same_v<Axis, Vertical>;
  // Min 0, Max 258 and a step that centres the thumb from the first press on.
  void ConfigureSteps(int16_t delayRep) { this->Configure(258, 0, 300, delayRep); }
};

TYPED_TEST_SUITE(DrScrollBarLimitsTest, drtest::Axes, drtest::AxisNames);

// The span through a press: ScrollBarBehaviourTest.
TYPED_TEST(DrScrollBarLimitsTest, ValueWriteWithASpanBeyondTheValueWidthSaturatesThere) {
  auto& bar = this->bar();
  if constexpr (TestFixture::kVertical) {
    // Span 2147516415 saturates to 2147483647: 740.625 * 2147483647 / 3075 - 32768.
    this->Configure(1e12f, -32768, 0, 0);
    bar.Value(100);
    EXPECT_EQ(this->changes().back(), 517196525);
    EXPECT_EQ(bar.Value(), 32767);  // a 32-bit value read as 16 bits saturates
  } else {
    // Span 60000 saturates to 32767: 1265.625 * 32767 / 5595 - 30000.
    this->Configure(30000, -30000, 0, 0);
    bar.Value(100);
    EXPECT_EQ(this->changes().back(), -22588);
    EXPECT_EQ(bar.Value(), -22588);
  }
}

TYPED_TEST(DrScrollBarLimitsTest, TrackOfLengthZeroComesThroughUntilARealResize) {
  using Axis = TypeParam;
  const float across = Axis::Across(this->Thumb());
  // The combo lays its bar out this way while it holds no items.
  this->SizeBar(0);
  EXPECT_FLOAT_EQ(Axis::Length(this->Surface("PictImg")), 0.0f);
  // No scale: the thumb keeps its cross size and place, and a write presses the start.
  EXPECT_FLOAT_EQ(Axis::Across(this->Thumb()), across);
  this->Configure(50, 3, 300, 100);
  this->bar().Value(20);
  EXPECT_FLOAT_EQ(this->ThumbOffset(), 0.0f);
  EXPECT_EQ(this->bar().Value(), 3);
  this->env.Render(this->window);
  this->SizeBar(Axis::kLength);
  EXPECT_FLOAT_EQ(Axis::Across(this->Thumb()), -22.5f);
  this->bar().Value(100);
  EXPECT_GT(this->ThumbOffset(), 0.0f);
}

// Each case on a bar of its own, since the stepping position it starts from is part of it.
template <typename Axis>
class DrScrollBarZeroLengthTest : public ::testing::Test {};

TYPED_TEST_SUITE(DrScrollBarZeroLengthTest, drtest::Axes, drtest::AxisNames);

// On a track of length 0 the start end zone (p <= 240) and the far end zone (p >= -240)
// overlap and the middle is empty: every step presses an end, so the value is Min or Max,
// and a press at the far end puts the thumb at T - L = -480.
TYPED_TEST(DrScrollBarZeroLengthTest, HeldArrowBoxesGiveMinOrMax) {
  using Axis = TypeParam;
  using ValueType = typename Axis::ValueType;
  struct Case {
    const char* name;
    const char* box;
    int32_t clicksBefore;            // increment clicks on the full bar, taking the position to 900
    bool shrinkWhileHeld;            // pressed on the full bar, which loses its length at once
    std::vector<ValueType> changes;  // from the moment the bar has length 0
    float thumb;
  };
  const Case cases[] = {
      // From 0 either box presses at 0, then 240 or -240: the start end zone, Min.
      {"increment from the start", Axis::kIncBox, 0, false, {}, 0.0f},
      {"decrement from the start", Axis::kDecBox, 0, false, {}, 0.0f},
      // From 900 the increment box presses at 900 on every step: the far end, Max.
      {"increment from further on", Axis::kIncBox, 3, false, {258}, -480.0f},
      // The decrement box presses the far end at 600 once, then drops to -240: Min.
      {"decrement from further on", Axis::kDecBox, 3, false, {258, 3}, 0.0f},
      {"increment held as the bar shrinks", Axis::kIncBox, 0, true, {258}, -480.0f},
      {"decrement held as the bar shrinks", Axis::kDecBox, 3, true, {258, 3}, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrBarHarness<Axis> h;
    h.Configure(258, 3, 300, 10);
    for (int32_t click = 0; click < c.clicksBefore; ++click) h.ClickBox(Axis::kIncBox);
    PictureBox& box = h.Surface(c.box);
    if (c.shrinkWhileHeld) {
      h.PressBox(c.box);
      h.SizeBar(0);
      h.changes().clear();
    } else {
      h.SizeBar(0);
      h.changes().clear();
      // Nothing of a bar of length 0 lies under the pointer: the press is raised on the
      // box as the host would deliver it.
      h.Raise(box.MouseDown, button::kLeft);
    }
    h.env.Advance(50);
    if (c.shrinkWhileHeld) {
      h.env.Release(button::kLeft);
    } else {
      h.Raise(box.MouseUp, button::kLeft);
    }
    h.env.Advance(50);  // released: no more steps
    EXPECT_EQ(h.changes(), c.changes);
    EXPECT_EQ(h.bar().Value(), c.changes.empty() ? 3 : c.changes.back());
    EXPECT_FLOAT_EQ(h.ThumbOffset(), c.thumb);
    h.env.Render(h.window);  // a thumb left before the track's start draws too
  }
}

TYPED_TEST(DrScrollBarLimitsTest, BarNeverSizedPressesTheStart) {
  using Axis = TypeParam;
  struct Unsized : Window {
    Unsized() : Window("Unsized"), bar(Add<typename Axis::Bar>("Bar")) { Move(0, 0, 3000, 3000); }
    typename Axis::Bar& bar;
  };
  auto& bar = this->env.template Open<Unsized>().bar;
  bar.Max(50);
  bar.Min(3);
  bar.Value(20);
  EXPECT_EQ(bar.Value(), 3);
}

TYPED_TEST(DrScrollBarLimitsTest, ThumbOfLengthZeroLeavesTheScaleAtZero) {
  using Axis = TypeParam;
  this->ConfigureSteps(0);
  Axis::Length(this->Thumb(), 0.0f);
  this->SizeBar(Axis::kLength + 15.0f);
  // An infinite scale would press the far end; 0 presses the start.
  this->bar().Value(100);
  EXPECT_FLOAT_EQ(this->ThumbOffset(), 0.0f);
  EXPECT_EQ(this->bar().Value(), 0);
  // The pointer still centres the (empty) thumb where it presses.
  this->PressTrack(1000);
  this->env.Release(button::kLeft);
  EXPECT_FLOAT_EQ(this->ThumbOffset(), 1000.0f);
}

TYPED_TEST(DrScrollBarLimitsTest, ConfinementOffTheTrackIsNotApplied) {
  this->Configure(258, 0, 300, 0);
  this->bar().Value(100);
  this->PressTrack(2000);
  // The track becomes shorter than the thumb before the drag starts: with anchor 2000 the
  // rectangle lies beyond the track's far end, where no move could reach the track again.
  this->SizeBar(1200);
  this->AimAtTrack(2000);
  EXPECT_EQ(this->Clip(), this->Desktop());
}

TYPED_TEST(DrScrollBarLimitsTest, DelayZeroOrNegativeStepsOncePerPress) {
  using Axis = TypeParam;
  // The host never ticks a timer whose interval is not positive.
  for (const int16_t delay : {int16_t{0}, int16_t{-5}, int16_t{-32768}}) {
    SCOPED_TRACE(delay);
    this->ConfigureSteps(delay);
    this->bar().Value(100);
    this->changes().clear();
    this->AimAt(this->Surface(Axis::kIncBox));
    this->env.Press(button::kLeft);
    this->env.Advance(1000);
    this->env.Release(button::kLeft);
    EXPECT_EQ(this->changes().size(), 1u);
  }
}

TYPED_TEST(DrScrollBarLimitsTest, TriangleWithoutAUsableHeightDrawsNothing) {
  PictureBox& box = this->Surface(TypeParam::kDecBox);
  const PixelBuffer before = box.Image();
  // NaN converts to 0: one line, whose NaN ends land on one point and draw nothing; a
  // negative height draws no line. An index outside the palette is black.
  for (const float height : {kNaN, -1.0f, -kInf}) {
    SCOPED_TRACE(height);
    this->bar().Triangle(box, kNaN, height, "<", 99);
    EXPECT_EQ(box.ForeColor(), RGB(0, 0, 0));
    EXPECT_EQ(box.Image().Pixels(), before.Pixels());
  }
}

}  // namespace
}  // namespace twipkit
