#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "host/values/ScreenTypes.h"
#include "host/widgets/Label.h"
#include "tests/support/PlainScrollBarHarness.h"

// Inputs where a plain bar's arithmetic has no defined answer, and the one place where a
// drag could otherwise hold the cursor for good: each must come through with the behaviour
// chosen for it, in both bars, and with nothing for the sanitizers to report.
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
    int16_t button = button::kLeft;
    int16_t shift = 0;
    float x = Axis::X(along, 0.0f);
    float y = Axis::Y(along, 0.0f);
    Label& track = *this->bar().template FindAs<Label>("LblSlider");
    track.MouseDown.Raise(button, shift, x, y);
    track.MouseMove.Raise(button, shift, x, y);
    button = button::kNone;
    track.MouseUp.Raise(button, shift, x, y);
  }
};

TYPED_TEST_SUITE(PlainScrollBarLimitsTest, plaintest::Axes, plaintest::AxisNames);

// One large first drag move (as automation and remote desktops produce) takes the anchor
// far outside the thumb. Whatever it is, the confinement lies on the track, and once the
// button is up some buttonless move along the track ends the drag and gives the cursor
// back.
TYPED_TEST(PlainScrollBarLimitsTest, AnyFirstDragMoveLeavesTheCursorFreeableAfterRelease) {
  struct Move {
    double along, across;  // pixels
  };
  const Move moves[] = {{-250, 0}, {250, 0},  {-40, 0},  {600, 0},   {0, -100},
                        {0, 100},  {-90, 40}, {90, -40}, {-1000, 0}, {12, 3}};
  for (const Move& m : moves) {
    SCOPED_TRACE(::testing::Message() << "move " << m.along << " along, " << m.across);
    this->Configure(100, 0, 100);
    this->bar().Value(0);
    this->PressTrack(1500);
    this->env.MoveBy(TypeParam::X(m.along, m.across), TypeParam::Y(m.along, m.across));
    this->env.Release(button::kLeft);
    const ScreenRect track = this->TrackOnScreen();
    const ScreenRect clip = this->Clip();
    if (clip != this->Desktop()) {
      EXPECT_GE(clip.Left, track.Left);
      EXPECT_GE(clip.Top, track.Top);
      EXPECT_LE(clip.Right, track.Right);
      EXPECT_LE(clip.Bottom, track.Bottom);
    }
    EXPECT_TRUE(this->FreeBySweepingTheTrack());
  }
}

TYPED_TEST(PlainScrollBarLimitsTest, DragWhoseConfinementLiesUnderTheThumbEndsAtTheRelease) {
  // A track 95 twips longer than the thumb, which spans it across. The press beside the
  // thumb sends it to the far end, under the pointer; the pointer's travel, 95 twips from
  // where the drag takes hold, then lies wholly under the thumb, where no buttonless move
  // reaches the track.
  this->SizeBar(900.0f + this->L() + 95.0f, 435.0f);
  this->Configure(100, 0, 100);
  this->PressTrack(this->L() + 50.0f);
  this->AimAtTrack(this->L() + 60.0f);
  ASSERT_NE(this->Clip(), this->Desktop());
  this->env.Release(button::kLeft);
  EXPECT_EQ(this->Clip(), this->Desktop());
}

TYPED_TEST(PlainScrollBarLimitsTest, SpanBeyondSixteenBitsSaturatesThere) {
  this->Configure(1e6f, -1e6f, 100);
  EXPECT_EQ(this->bar().Max(), 32767.0f);
  EXPECT_EQ(this->bar().Min(), -32768.0f);
  // The span 65535 saturates to 32767. Half way along the travel that maps to
  // 16383.5 - 32768, whose half goes to the even -16384; the far end zone still gives Max.
  const float trackLength = TypeParam::Length(this->Surface("PictImg"));
  this->PressTrack(trackLength / 2.0f);
  this->env.Release(button::kLeft);
  EXPECT_EQ(this->bar().Value(), -16384);
  this->PressTrack(trackLength - 10.0f);
  this->env.Release(button::kLeft);
  EXPECT_EQ(this->bar().Value(), 32767);
}

TYPED_TEST(PlainScrollBarLimitsTest, DragWithNoTravelLeftMapsToMin) {
  this->Configure(100, 3, 100);
  const float trackLength = TypeParam::Length(this->Surface("PictImg"));
  this->PressTrack(trackLength / 2.0f);
  this->AimAtTrack(trackLength / 2.0f);  // the drag starts
  // The owner shortens the bar mid-drag so the track is exactly as long as the thumb.
  this->SizeBar(900.0f + this->L(), 435.0f);
  this->AimAtTrack(300);
  EXPECT_FLOAT_EQ(this->ThumbOffset(), 300.0f - this->L() / 2.0f);
  EXPECT_EQ(this->bar().Value(), 3);
  this->env.Release(button::kLeft);
  // With no middle zone a write presses an end: the scale 1 puts 100 in the far one.
  this->bar().Value(100);
  EXPECT_FLOAT_EQ(this->ThumbOffset(), 0.0f);
  EXPECT_EQ(this->bar().Value(), 100);
}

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
