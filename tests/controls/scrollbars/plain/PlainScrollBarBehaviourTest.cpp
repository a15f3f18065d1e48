// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "twipkit/tests/support/PlainScrollBarHarness.h"

// What both plain bars do alike, run on each. The numbers that differ between the axes
// (the track's and the thumb's lengths) are in AxisNumbers.
namespace twipkit {
namespace {

using plaintest::Horizontal;
using plaintest::PlainBarHarness;
using plaintest::Vertical;

template <typename Axis>
struct AxisNumbers;

template <>
struct AxisNumbers<Vertical> {
  // A 2310-twip track and the 405-twip thumb: boundaries 202.5 and 2107.5, travel 1905.
  static constexpr float kHalf = 202.5f;
  static constexpr float kTravel = 1905.0f;
  static constexpr float kMiddle = 1155.0f;
  static constexpr float kCentred = 952.5f;
  static constexpr float kFarPress = 2250.0f;
  // Value 100 by the scale 2310 / 405 of a second Resize: 570.37 * 100 / 1905 = 29.94.
  static constexpr float kThumbAt100 = 570.3704f;
  static constexpr int16_t kValueAt100 = 30;
};

template <>
struct AxisNumbers<Horizontal> {
  // A 2970-twip track and the 480-twip thumb: boundaries 240 and 2730, travel 2490.
  static constexpr float kHalf = 240.0f;
  static constexpr float kTravel = 2490.0f;
  static constexpr float kMiddle = 1485.0f;
  static constexpr float kCentred = 1245.0f;
  static constexpr float kFarPress = 2900.0f;
  // The scale 2970 / 480 = 6.1875: 618.75 * 100 / 2490 = 24.85.
  static constexpr float kThumbAt100 = 618.75f;
  static constexpr int16_t kValueAt100 = 25;
};

template <typename Axis>
class PlainScrollBarBehaviourTest : public ::testing::Test, public PlainBarHarness<Axis> {};

TYPED_TEST_SUITE(PlainScrollBarBehaviourTest, plaintest::Axes, plaintest::AxisNames);

TYPED_TEST(PlainScrollBarBehaviourTest, PressCentresTheThumbOrSendsItToAnEnd) {
  using Numbers = AxisNumbers<TypeParam>;
  this->Configure(100, 0, 100);
  struct Case {
    const char* where;
    float p, thumb;
    int16_t value;
  };
  // Each press lies beside the thumb the one before left: over the thumb a press does not
  // reach the track.
  const Case cases[] = {
      {"middle", Numbers::kMiddle, Numbers::kCentred, 50},
      {"start end zone", 100.0f, 0.0f, 0},
      {"far end zone", Numbers::kFarPress, Numbers::kTravel, 100},
      {"the start boundary", Numbers::kHalf, 0.0f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    this->PressTrack(c.p);
    this->env.Release(button::kLeft);
    EXPECT_FLOAT_EQ(this->ThumbOffset(), c.thumb);
    EXPECT_EQ(this->bar().Value(), c.value);
  }
  EXPECT_EQ(this->changes(), (std::vector<int16_t>{50, 0, 100, 0}));
}

TYPED_TEST(PlainScrollBarBehaviourTest, EveryPressRaisesChangeAlsoWhenTheValueStays) {
  using Numbers = AxisNumbers<TypeParam>;
  // The bounds as created, 0 and 0.
  for (const float p : {Numbers::kMiddle, 100.0f, Numbers::kFarPress}) {
    this->PressTrack(p);
    this->env.Release(button::kLeft);
  }
  EXPECT_EQ(this->changes(), (std::vector<int16_t>{0, 0, 0}));
}

TYPED_TEST(PlainScrollBarBehaviourTest, OtherButtonsPressLikeThePrimaryButDoNotDrag) {
  using Numbers = AxisNumbers<TypeParam>;
  this->Configure(100, 0, 100);
  this->PressTrack(Numbers::kMiddle, button::kRight);
  EXPECT_FLOAT_EQ(this->ThumbOffset(), Numbers::kCentred);
  EXPECT_EQ(this->bar().Value(), 50);
  this->AimAtTrack(Numbers::kMiddle + 50.0f);
  EXPECT_FLOAT_EQ(this->ThumbOffset(), Numbers::kCentred);
  EXPECT_EQ(this->Clip(), this->Desktop());
  EXPECT_EQ(this->changes().size(), 1u);
  this->env.Release(button::kRight);
}

TYPED_TEST(PlainScrollBarBehaviourTest, DragPastTheStartReportsExactlyMin) {
  using Numbers = AxisNumbers<TypeParam>;
  this->Configure(30000, 0, 100);
  this->PressTrack(Numbers::kMiddle);
  // Anchored 397 twips into the thumb, the rectangle starts at pixel 26.47, rounded down
  // to 26: 390 twips, 7 short of the anchor.
  const float anchoredAt = Numbers::kCentred + 397.0f;
  this->AimAtTrack(anchoredAt);
  this->DragAlong(anchoredAt, 0.0f);
  // The thumb goes 7 twips before the track's start; mapped, that is below Min, and the
  // value is Min itself.
  EXPECT_FLOAT_EQ(this->ThumbOffset(), -7.0f);
  EXPECT_EQ(this->bar().Value(), 0);
  EXPECT_EQ(this->changes().back(), 0);
  this->env.Release(button::kLeft);
}

TYPED_TEST(PlainScrollBarBehaviourTest, DragMoveFarFromTheThumbOnlyTakesTheStepPosition) {
  using Numbers = AxisNumbers<TypeParam>;
  using Axis = TypeParam;
  this->Configure(100, 0, 100);
  this->PressTrack(Numbers::kMiddle);
  this->AimAtTrack(Numbers::kMiddle);
  this->changes().clear();
  // 101 twips past the thumb's far edge.
  const float beyond = Numbers::kCentred + 2.0f * Numbers::kHalf + 101.0f;
  this->AimAtTrack(beyond);
  EXPECT_FLOAT_EQ(this->ThumbOffset(), Numbers::kCentred);
  EXPECT_TRUE(this->changes().empty());
  this->env.Release(button::kLeft);
  this->AimAtTrack(100.0f);  // off the thumb: ends the drag
  ASSERT_EQ(this->Clip(), this->Desktop());
  // The next step presses 100 twips on from where the pointer was, not from the thumb.
  this->StepOnce(Axis::kIncBox);
  EXPECT_FLOAT_EQ(this->ThumbOffset(), beyond + 100.0f - Numbers::kHalf);
}

TYPED_TEST(PlainScrollBarBehaviourTest, ValueWritePressesWhereTheScaleOfTheLastResizePutsIt) {
  using Numbers = AxisNumbers<TypeParam>;
  using Axis = TypeParam;
  this->ResizeAcross(Axis::kBreadth + 15.0f);  // the vertical bar's thumb now 405 long
  struct Case {
    float min;
    int16_t written;
    float thumb;
    int16_t value;
  };
  const Case cases[] = {
      {0, 100, Numbers::kThumbAt100, Numbers::kValueAt100},
      // At the track's start whatever Min is.
      {7, 0, 0.0f, 7},
      {-7, 0, 0.0f, -7},
      {0, 1000, Numbers::kTravel, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    this->Configure(100, c.min, 100);
    this->bar().Value(c.written);
    EXPECT_NEAR(this->ThumbOffset(), c.thumb, 1e-3f);
    EXPECT_EQ(this->bar().Value(), c.value);
    EXPECT_EQ(this->changes(), (std::vector<int16_t>{c.value}));
  }
  // The write also moved the stepping position to where it pressed.
  this->bar().Value(100);
  this->StepOnce(Axis::kIncBox);
  EXPECT_NEAR(this->ThumbOffset(), Numbers::kThumbAt100 + 100.0f, 1e-3f);
}

}  // namespace
}  // namespace twipkit
