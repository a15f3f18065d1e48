#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "host/values/ScreenTypes.h"
#include "tests/support/PlainScrollBarHarness.h"

// What both plain bars do alike, run on each. The numbers that differ between the axes
// (the track's and the thumb's lengths, where the track lies on the screen) are in
// AxisNumbers.
namespace twipkit {
namespace {

using plaintest::Horizontal;
using plaintest::PlainBarHarness;
using plaintest::Vertical;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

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
  // Anchor 202.5 from the track's origin (100, 200): 213.5 and 341.5 go to the even pixel.
  static constexpr ScreenRect kDragClip{100, 214, 146, 342};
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
  // Anchor 240 from the track's origin (130, 170): along 146 to 313, across the 73 pixels.
  static constexpr ScreenRect kDragClip{146, 170, 313, 243};
  // The scale 2970 / 480 = 6.1875: 618.75 * 100 / 2490 = 24.85.
  static constexpr float kThumbAt100 = 618.75f;
  static constexpr int16_t kValueAt100 = 25;
};

template <typename Axis>
class PlainScrollBarBehaviourTest : public ::testing::Test, public PlainBarHarness<Axis> {
 protected:
  // Moves the pointer along the track with the button held, in steps the thumb can follow.
  void DragAlong(float from, float to) {
    float at = from;
    while (at != to) {
      at = at < to ? std::min(at + 300.0f, to) : std::max(at - 300.0f, to);
      this->AimAtTrack(at);
    }
  }
};

TYPED_TEST_SUITE(PlainScrollBarBehaviourTest, plaintest::Axes, plaintest::AxisNames);

TYPED_TEST(PlainScrollBarBehaviourTest, BoundsRoundHalfEvenAndSaturateAtSixteenBits) {
  struct Case {
    bool max;
    float written;
    float read;
  };
  const Case cases[] = {{false, 2.5f, 2},    {false, 3.5f, 4},       {false, -1e6f, -32768},
                        {false, kNaN, 0},    {true, 2.5f, 2},        {true, 3.5f, 4},
                        {true, 1e6f, 32767}, {true, 32767.5f, 32767}};
  auto& bar = this->bar();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.max ? "Max " : "Min ") << c.written);
    if (c.max) {
      bar.Max(c.written);
      EXPECT_EQ(bar.Max(), c.read);
    } else {
      bar.Min(c.written);
      EXPECT_EQ(bar.Min(), c.read);
    }
  }
}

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

TYPED_TEST(PlainScrollBarBehaviourTest, HandlerAssignmentBecomesTheValue) {
  using Numbers = AxisNumbers<TypeParam>;
  this->Configure(100, 0, 100);
  this->bar().Change.Connect([](int16_t& value) { value = 7; });
  this->PressTrack(Numbers::kMiddle);
  this->env.Release(button::kLeft);
  EXPECT_EQ(this->changes(), (std::vector<int16_t>{50}));
  EXPECT_EQ(this->bar().Value(), 7);
  EXPECT_FLOAT_EQ(this->ThumbOffset(), Numbers::kCentred);
}

TYPED_TEST(PlainScrollBarBehaviourTest, InvertedBoundsMapBetweenThemOnAPressOnlyOnADragClamps) {
  using Numbers = AxisNumbers<TypeParam>;
  this->Configure(5, 10, 100);
  // Half way along the travel a press maps to 7.5, which goes to the even 8.
  this->PressTrack(Numbers::kMiddle);
  EXPECT_EQ(this->bar().Value(), 8);
  // The same offset dragged is clamped, and with Min above Max that gives Min.
  this->AimAtTrack(Numbers::kMiddle);
  EXPECT_FLOAT_EQ(this->ThumbOffset(), Numbers::kCentred);
  EXPECT_EQ(this->bar().Value(), 10);
  this->env.Release(button::kLeft);
  EXPECT_EQ(this->changes(), (std::vector<int16_t>{8, 10}));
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

TYPED_TEST(PlainScrollBarBehaviourTest, DragConfinesTheCursorUntilTheRelease) {
  using Numbers = AxisNumbers<TypeParam>;
  this->Configure(100, 0, 100);
  this->PressTrack(Numbers::kMiddle);
  EXPECT_EQ(this->Clip(), this->Desktop());  // a press alone does not confine
  this->AimAtTrack(Numbers::kMiddle);
  EXPECT_EQ(this->Clip(), Numbers::kDragClip);
  // To the far end: the cursor stops at the last pixel of the rectangle, a little past the
  // thumb's travel, and the value is held at Max.
  this->DragAlong(Numbers::kMiddle, 1e4f);
  EXPECT_GE(this->ThumbOffset(), Numbers::kTravel);
  EXPECT_EQ(this->bar().Value(), 100);
  // The release frees the cursor, although the pointer rests on the thumb.
  this->env.Release(button::kLeft);
  EXPECT_EQ(this->Clip(), this->Desktop());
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

// On a host of its own, whose cursor is held somewhere when the bar is created.
template <typename Axis>
class PlainScrollBarSavedClipTest : public ::testing::Test {};

TYPED_TEST_SUITE(PlainScrollBarSavedClipTest, plaintest::Axes, plaintest::AxisNames);

TYPED_TEST(PlainScrollBarSavedClipTest, DragEndRestoresTheRectangleSavedAtInitialize) {
  using Axis = TypeParam;
  using Numbers = AxisNumbers<TypeParam>;
  HeadlessHost env(bartest::kScreenWidth, bartest::kScreenHeight);
  // A bar created while the cursor is held in some rectangle saves that one.
  const ScreenRect held{50, 60, 700, 710};
  env.Platform().ClipCursor(held);
  auto& window = env.Open<bartest::BarWindow<Axis>>(Axis::kLength, Axis::kBreadth);
  env.Platform().ClipCursor(env.Platform().Desktop());
  window.bar.Max(100);
  float x = 0.0f;
  float y = 0.0f;
  window.bar.Find("PictImg")->ClientOriginInWindow(x, y);
  const auto aim = [&](float along) {
    env.MoveToTwips(window, x + Axis::X(along, 300.0f), y + Axis::Y(along, 300.0f));
  };
  aim(Numbers::kMiddle);
  env.Press(button::kLeft);
  aim(Numbers::kMiddle);
  EXPECT_EQ(env.Platform().Clip(), Numbers::kDragClip);
  env.Release(button::kLeft);
  aim(100.0f);
  EXPECT_EQ(env.Platform().Clip(), held);
}

}  // namespace
}  // namespace twipkit
