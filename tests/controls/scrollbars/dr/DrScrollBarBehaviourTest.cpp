// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "twipkit/host/values/Colour.h"
#include "twipkit/host/widgets/Widget.h"
#include "twipkit/tests/support/DrScrollBarHarness.h"

// What both DR bars do alike, run on each: the scenarios are written along and across the
// track, and each bar's axis says which way that is.
namespace twipkit {
namespace {

using drtest::DrBarHarness;
using drtest::Horizontal;
using drtest::Vertical;

constexpr float kLarge = 172.67442f;  // the vertical demonstration bar's step

// The numbers that differ between the axes: the horizontal bar's whole-twip step, the
// bar's own background.
template <typename Axis>
struct AxisNumbers;

template <>
struct AxisNumbers<Vertical> {
  // The demonstration window's step: held, 18 steps carry the position from 240 to 3348.14,
  // past the far boundary 3315; one step back centres the thumb on 3175.47.
  static constexpr float kStep = kLarge;
  static constexpr float kThumbOneStepBack = 2935.4651f;
  // On the 2100-twip track the position drops to 1860; one step back centres on 1687.33.
  static constexpr float kThumbShrunkStepBack = 1447.3256f;
  static constexpr Colour kBackColour = SystemColour(system_colour::kHighlight);
};

template <>
struct AxisNumbers<Horizontal> {
  // A whole-twip step: held, 28 steps carry the position from 240 to 5840, past the far
  // boundary 5835; one step back centres the thumb on 5640.
  static constexpr int32_t kStep = 200;
  static constexpr float kThumbOneStepBack = 5400.0f;
  // On the 2100-twip track the position drops to 1860; one step back centres on 1660.
  static constexpr float kThumbShrunkStepBack = 1420.0f;
  static constexpr Colour kBackColour = SystemColour(system_colour::kActiveCaption);
};

template <typename Axis>
class DrScrollBarOnBothAxesTest : public ::testing::Test, public DrBarHarness<Axis> {};

TYPED_TEST_SUITE(DrScrollBarOnBothAxesTest, drtest::Axes, drtest::AxisNames);

// A press and a drag with the bounds inverted: ScrollBarBehaviourTest.
TYPED_TEST(DrScrollBarOnBothAxesTest, ValueWritesBetweenInvertedBoundsGiveMinOrMaxOnly) {
  this->Configure(5, 10, 300, 100);
  struct Case {
    int16_t written;
    int32_t value;
  };
  // The span is negative: the middle never maps above Min (10), the far end gives Max (5).
  const Case cases[] = {{100, 10}, {1000, 5}, {250, 10}, {0, 10}, {1000, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    this->bar().Value(c.written);
    EXPECT_EQ(this->bar().Value(), c.value);
  }
  EXPECT_EQ(this->changes(), (std::vector<typename TypeParam::ValueType>{5, 10, 5}));
}

TYPED_TEST(DrScrollBarOnBothAxesTest, DecrementOnAShrunkenTrackRestartsFromItsFarBoundary) {
  using Axis = TypeParam;
  using Numbers = AxisNumbers<TypeParam>;
  this->Configure(258, 0, Numbers::kStep, 100);
  this->AimAt(this->Surface(Axis::kIncBox));
  this->env.Press(button::kLeft);
  this->env.Advance(300);  // the position ends past the far boundary
  this->env.Release(button::kLeft);
  this->ClickBox(Axis::kDecBox);
  EXPECT_NEAR(this->ThumbOffset(), Numbers::kThumbOneStepBack, 1e-2f);
  this->SizeBar(3000);  // T 2100: the far boundary is now 1860, below the position
  // The step presses the far end, then the position drops to the far boundary.
  this->ClickBox(Axis::kDecBox);
  EXPECT_FLOAT_EQ(this->ThumbOffset(), 1620.0f);
  EXPECT_EQ(this->bar().Value(), 258);
  // Without that drop the next step would still press the far end.
  this->ClickBox(Axis::kDecBox);
  EXPECT_FLOAT_EQ(this->ThumbOffset(), Numbers::kThumbShrunkStepBack);
}

TYPED_TEST(DrScrollBarOnBothAxesTest, ResizeLaysOutBoxesTrackAndThumb) {
  using Axis = TypeParam;
  struct Case {
    float length, breadth;
    bartest::AxisBox dec, inc, track, thumb;
    bool stretched;
  };
  const Case cases[] = {
      // The demonstration bars: the thumb's computed breadth (58.7 and 34.4) stays below the
      // bar's, so it keeps its 480 x 480 picture, centred across at -22.5.
      {4455,
       435,
       {0, 0, 435, 435},
       {4020, 0, 435, 435},
       {450, 0, 3555, 435},
       {0, -22.5f, 480, 480},
       false},
      {6975,
       435,
       {0, 0, 435, 435},
       {6540, 0, 435, 435},
       {450, 0, 6075, 435},
       {0, -22.5f, 480, 480},
       false},
      // Narrower than the thumb: it overhangs the track on both sides.
      {3000,
       300,
       {0, 0, 435, 300},
       {2565, 0, 435, 300},
       {450, 0, 2100, 300},
       {0, -90, 480, 480},
       false},
      // Track exactly as long as the thumb: the thumb fills the bar's breadth, stretched.
      {1380, 435, {0, 0, 435, 435}, {945, 0, 435, 435}, {450, 0, 480, 435}, {0, 0, 480, 435}, true},
      // Too short for both boxes: the track is as long as the bar, under the increment box.
      {600,
       435,
       {0, 0, 435, 435},
       {165, 0, 435, 435},
       {450, 0, 600, 435},
       {0, -22.5f, 480, 480},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.length << " x " << c.breadth);
    this->SizeBar(c.length, c.breadth);
    bartest::ExpectPlace<Axis>(this->Surface(Axis::kDecBox), c.dec);
    bartest::ExpectPlace<Axis>(this->Surface(Axis::kIncBox), c.inc);
    bartest::ExpectPlace<Axis>(this->Surface("PictImg"), c.track);
    bartest::ExpectPlace<Axis>(*this->bar().Find("LblSlider"),
                               {0, 0, c.track.length, c.track.breadth});
    bartest::ExpectPlace<Axis>(this->Thumb(), c.thumb);
    EXPECT_EQ(this->Thumb().Stretch(), c.stretched);
  }
}

TYPED_TEST(DrScrollBarOnBothAxesTest, GradientsRunFromLightToDarkAcrossTheBar) {
  using Axis = TypeParam;
  for (const char* name : {"PictImg", Axis::kDecBox, Axis::kIncBox}) {
    SCOPED_TRACE(name);
    const int32_t along = name == std::string("PictImg") ? 150 : 2;  // clear of thumb, arrow
    std::vector<Colour> ramp;
    ramp.reserve(29);
    for (int32_t across = 0; across < 29; ++across) {
      ramp.push_back(this->PixelAlong(this->Surface(name), along, across));
    }
    drtest::ExpectRamp(ramp);
  }
  // The bar's own background shows in the gap between the decrement box and the track.
  EXPECT_EQ(this->PixelAlong(this->bar(), 29, 10), ResolveColour(AxisNumbers<Axis>::kBackColour));
}

TYPED_TEST(DrScrollBarOnBothAxesTest, ArrowFaceIsGreenWhileItsBoxIsHeld) {
  using Axis = TypeParam;
  const Colour black = RGB(0, 0, 0);
  const Colour green = RGB(0, 255, 0);
  // Pressing the decrement box at the start cannot move the thumb; the face turns green
  // anyway.
  for (const char* name : {Axis::kDecBox, Axis::kIncBox}) {
    SCOPED_TRACE(name);
    PictureBox& box = this->Surface(name);
    EXPECT_EQ(this->PixelAlong(box, 15, 14), black);
    this->AimAt(box);
    this->env.Press(button::kLeft);
    EXPECT_EQ(this->PixelAlong(box, 15, 14), green);
    EXPECT_EQ(this->PixelAlong(box, 11, 14), green);  // near the apex of "<", base of ">"
    this->env.Release(button::kLeft);
    EXPECT_EQ(this->PixelAlong(box, 15, 14), black);
  }
}

}  // namespace
}  // namespace twipkit
