#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "host/values/Colour.h"
#include "host/values/Event.h"
#include "host/widgets/Widget.h"
#include "tests/support/DrScrollBarHarness.h"

// What both DR bars do alike, run on each: the scenarios are written along and across the
// track, and each bar's axis says which way that is.
namespace twipkit {
namespace {

using drtest::DrBarHarness;
using drtest::Horizontal;
using drtest::Vertical;

constexpr float kLarge = 172.67442f;  // the vertical demonstration bar's step

// The numbers that differ between the axes: the track's length, the horizontal bar's
// whole-twip step, the bar's own background.
template <typename Axis>
struct AxisNumbers;

template <>
struct AxisNumbers<Vertical> {
  // Value 100 on the 3555-twip track: p 980.625, thumb 740.625; 740.625 * 258 / 3075 = 62.14.
  static constexpr float kThumbAt100 = 740.625f;
  static constexpr int32_t kValueAt100 = 62;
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
  // The 6075-twip track: p 1505.625, thumb 1265.625; 1265.625 * 258 / 5595 = 58.36.
  static constexpr float kThumbAt100 = 1265.625f;
  static constexpr int16_t kValueAt100 = 58;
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

TYPED_TEST(DrScrollBarOnBothAxesTest, HandlerAssignmentBecomesTheValue) {
  using Numbers = AxisNumbers<TypeParam>;
  using ValueType = typename TypeParam::ValueType;
  auto& bar = this->bar();
  // The argument is the bar's own field, at its width: 32 bits vertical, 16 horizontal.
  static_assert(std::is_same_v<decltype(bar.Change), Event<ValueType&>>);
  this->Configure(258, 0, 300, 100);
  bar.Change.Connect([](ValueType& value) { value = 7; });
  bar.Value(100);
  EXPECT_EQ(this->changes(), (std::vector<ValueType>{Numbers::kValueAt100}));
  EXPECT_EQ(bar.Value(), 7);
  EXPECT_FLOAT_EQ(this->ThumbOffset(), Numbers::kThumbAt100);
  // The same write again maps the unmoved thumb to the same value, which now differs from
  // the stored 7: Change is raised once more.
  bar.Value(100);
  EXPECT_EQ(this->changes(), (std::vector<ValueType>{Numbers::kValueAt100, Numbers::kValueAt100}));
  EXPECT_EQ(bar.Value(), 7);
  EXPECT_FLOAT_EQ(this->ThumbOffset(), Numbers::kThumbAt100);
}

TYPED_TEST(DrScrollBarOnBothAxesTest, InvertedBoundsGiveMinOrMaxOnly) {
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
  // A press in the middle of the track and a drag along it map the same way.
  this->PressTrack(2000);
  EXPECT_EQ(this->bar().Value(), 10);
  this->AimAtTrack(2000);
  this->AimAtTrack(2200);
  EXPECT_FLOAT_EQ(this->ThumbOffset(), 1960.0f);
  EXPECT_EQ(this->bar().Value(), 10);
  EXPECT_EQ(this->changes(), (std::vector<typename TypeParam::ValueType>{5, 10, 5, 10}));
  this->env.Release(button::kLeft);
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

TYPED_TEST(DrScrollBarOnBothAxesTest, ThumbFollowsWithinAHundredTwipsOfEitherEnd) {
  struct Case {
    const char* where;
    float pointer;
    float thumb;
    size_t changes;
  };
  // The thumb covers 760 .. 1240; following, it stays 240 twips behind the pointer.
  const Case cases[] = {
      {"leading edge - 101", 659.0f, 760.0f, 0},
      {"leading edge - 100", 660.0f, 420.0f, 1},
      {"trailing end + 100", 1340.0f, 1100.0f, 1},
      {"trailing end + 101", 1341.0f, 760.0f, 0},
  };
  this->Configure(258, 0, 300, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    // From the far end, a press at 1000 is beside the thumb on both bars and centres it.
    this->bar().Value(1000);
    this->PressTrack(1000);
    this->AimAtTrack(1000);  // the drag starts, anchored 240 twips into the thumb
    ASSERT_FLOAT_EQ(this->ThumbOffset(), 760.0f);
    this->changes().clear();
    this->AimAtTrack(c.pointer);
    EXPECT_FLOAT_EQ(this->ThumbOffset(), c.thumb);
    EXPECT_EQ(this->changes().size(), c.changes);
    this->env.Release(button::kLeft);
    this->AimAtTrack(200);  // off the thumb: the drag ends
    ASSERT_EQ(this->Clip(), this->Desktop());
  }
}

// A widget's place in along-and-across terms: offset and extent along the track, then
// across it.
struct AxisBox {
  float along, across, length, breadth;
};

template <typename Axis>
void ExpectPlace(const Widget& widget, AxisBox expected) {
  SCOPED_TRACE(widget.Name());
  EXPECT_FLOAT_EQ(Axis::Along(widget), expected.along);
  EXPECT_FLOAT_EQ(Axis::Across(widget), expected.across);
  EXPECT_FLOAT_EQ(Axis::Length(widget), expected.length);
  EXPECT_FLOAT_EQ(Axis::Breadth(widget), expected.breadth);
}

TYPED_TEST(DrScrollBarOnBothAxesTest, ResizeLaysOutBoxesTrackAndThumb) {
  using Axis = TypeParam;
  struct Case {
    float length, breadth;
    AxisBox dec, inc, track, thumb;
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
    ExpectPlace<Axis>(this->Surface(Axis::kDecBox), c.dec);
    ExpectPlace<Axis>(this->Surface(Axis::kIncBox), c.inc);
    ExpectPlace<Axis>(this->Surface("PictImg"), c.track);
    ExpectPlace<Axis>(*this->bar().Find("LblSlider"), {0, 0, c.track.length, c.track.breadth});
    ExpectPlace<Axis>(this->Thumb(), c.thumb);
    EXPECT_EQ(this->Thumb().Stretch(), c.stretched);
  }
}

// The colour rendered at a point along and across from a widget's client origin, in pixels.
template <typename Axis>
Colour PixelAlong(DrBarHarness<Axis>& harness, const Widget& widget, int32_t along,
                  int32_t across) {
  return harness.PixelAt(widget, static_cast<int32_t>(Axis::X(along, across)),
                         static_cast<int32_t>(Axis::Y(along, across)));
}

TYPED_TEST(DrScrollBarOnBothAxesTest, GradientsRunFromLightToDarkAcrossTheBar) {
  using Axis = TypeParam;
  for (const char* name : {"PictImg", Axis::kDecBox, Axis::kIncBox}) {
    SCOPED_TRACE(name);
    const int32_t along = name == std::string("PictImg") ? 150 : 2;  // clear of thumb, arrow
    std::vector<Colour> ramp;
    for (int32_t across = 0; across < 29; ++across) {
      ramp.push_back(PixelAlong<Axis>(*this, this->Surface(name), along, across));
    }
    drtest::ExpectRamp(ramp);
  }
  // The bar's own background shows in the gap between the decrement box and the track.
  EXPECT_EQ(PixelAlong<Axis>(*this, this->bar(), 29, 10),
            ResolveColour(AxisNumbers<Axis>::kBackColour));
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
    EXPECT_EQ(PixelAlong<Axis>(*this, box, 15, 14), black);
    this->AimAt(box);
    this->env.Press(button::kLeft);
    EXPECT_EQ(PixelAlong<Axis>(*this, box, 15, 14), green);
    EXPECT_EQ(PixelAlong<Axis>(*this, box, 11, 14), green);  // near the apex of "<", base of ">"
    this->env.Release(button::kLeft);
    EXPECT_EQ(PixelAlong<Axis>(*this, box, 15, 14), black);
  }
}

}  // namespace
}  // namespace twipkit
