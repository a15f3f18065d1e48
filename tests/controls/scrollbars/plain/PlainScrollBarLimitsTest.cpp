// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "twipkit/host/values/ScreenTypes.h"
#include "twipkit/host/widgets/Label.h"
#include "twipkit/tests/support/PlainScrollBarHarness.h"

// Inputs where a plain bar's arithmetic has no defined answer: each must come through with
// the behaviour chosen for it, in both bars, and with nothing for the sanitizers to report.
// Those every bar shares are in ScrollBarBehaviourTest.
namespace twipkit {
namespace {

using plaintest::PlainBarHarness;

template <typename Axis>
class PlainScrollBarLimitsTest : public ::testing::Test, public PlainBarHarness<Axis> {
 protected:
  // The thumb's length along the track: 405 vertical (after the first Resize), 480
  // horizontal.
  float L() { return Axis::Length(this->Thumb()); }

  // The track handlers as the host would call them where no pixel of the track shows.
  void PressOnTrack(float along) {
    const float x = Axis::X(along, 0.0f);
    const float y = Axis::Y(along, 0.0f);
    Label& track = *this->bar().template FindAs<Label>("LblSlider");
    this->Raise(track.MouseDown, button::kLeft, x, y);
    this->Raise(track.MouseMove, button::kLeft, x, y);
    this->Raise(track.MouseUp, button::kNone, x, y);
  }
};

TYPED_TEST_SUITE(PlainScrollBarLimitsTest, plaintest::Axes, plaintest::AxisNames);

TYPED_TEST(PlainScrollBarLimitsTest, BarShorterThanItsBoxesComesThrough) {
  using Axis = TypeParam;
  // A track of -300 twips: nothing of it shows, so the host delivers nothing to it; its
  // handlers, called as the host would, press the start, and the drag is not confined.
  this->SizeBar(600.0f);
  this->Configure(100, 3, 100);
  EXPECT_FLOAT_EQ(Axis::Length(this->Surface("PictImg")), -300.0f);
  this->bar().Value(100);
  EXPECT_EQ(this->bar().Value(), 3);
  this->PressOnTrack(0.0f);
  EXPECT_EQ(this->Clip(), this->Desktop());
  EXPECT_FLOAT_EQ(this->ThumbOffset(), 0.0f);
  EXPECT_EQ(this->bar().Value(), 3);
  this->StepOnce(Axis::kIncBox);
  this->StepOnce(Axis::kDecBox);
  EXPECT_EQ(this->bar().Value(), 3);
  this->env.Render(this->window);
}

TYPED_TEST(PlainScrollBarLimitsTest, SurfacesUnderOnePixelAcrossTakeNoDrawing) {
  using Axis = TypeParam;
  // 7 twips round to no pixel: the ramps have nothing to fill and the face nowhere to go.
  this->SizeBar(Axis::kLength, 7.0f);
  EXPECT_EQ(this->Surface("PictImg").Image().Pixels().size(), 0u);
  this->Configure(100, 0, 100);
  this->bar().Value(10);
  this->PressOnTrack(1000.0f);
  EXPECT_EQ(this->bar().Value(), Axis::kIsVertical ? 42 : 31);
  this->env.Render(this->window);
}

TYPED_TEST(PlainScrollBarLimitsTest, LargeZeroPressesTheSamePlaceAtEveryStep) {
  using Axis = TypeParam;
  this->Configure(100, 0, 0);
  this->PressTrack(1000.0f);
  this->env.Release(button::kLeft);
  const float thumb = this->ThumbOffset();
  this->changes().clear();
  this->StepOnce(Axis::kIncBox);
  this->StepOnce(Axis::kDecBox);
  EXPECT_FLOAT_EQ(this->ThumbOffset(), thumb);
  ASSERT_EQ(this->changes().size(), 2u);
  EXPECT_EQ(this->changes()[0], this->changes()[1]);
}

TYPED_TEST(PlainScrollBarLimitsTest, ExtremeStepsKeepTheStepPositionWithinAStepOfTheTrack) {
  using Axis = TypeParam;
  struct Case {
    int16_t large;
    const char* box;
    std::vector<int16_t> values;  // of the first three steps
  };
  // A step of 32767 passes the far end at once; the other way it falls back by the same
  // step into the start zone. A negative step runs each box the other way, and the snap
  // after each press keeps the position from running off.
  const Case cases[] = {
      {32767, Axis::kIncBox, {100, 100, 100}},
      {32767, Axis::kDecBox, {0, 0, 0}},
      {-32768, Axis::kIncBox, {0, 0, 0}},
      {-32768, Axis::kDecBox, {100, 100, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.large << " " << c.box);
    this->Configure(100, 0, c.large);
    this->bar().Value(0);
    this->changes().clear();
    for (int step = 0; step < 3; ++step) this->StepOnce(c.box);
    EXPECT_EQ(this->changes(), c.values);
  }
}

}  // namespace
}  // namespace twipkit
