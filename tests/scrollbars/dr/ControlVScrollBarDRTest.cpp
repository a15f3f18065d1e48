#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "assets/Assets.h"
#include "host/values/Event.h"
#include "host/widgets/IntervalTimer.h"
#include "host/widgets/Label.h"
#include "host/pixels/Picture.h"
#include "scrollbars/dr/ControlVScrollBarDR.h"
#include "tests/support/DrScrollBarHarness.h"

namespace twipkit {
namespace {

using drtest::Box;
using drtest::DrBarHarness;
using drtest::ExpectGeometry;
using drtest::Horizontal;
using drtest::Vertical;

constexpr float kLarge = 172.67442f;  // the demonstration window's step

class ControlVScrollBarDRTest : public ::testing::Test, public DrBarHarness<Vertical> {
 protected:
  // Min 0, Max 258 on the demonstration bar, as the demonstration window writes them.
  void ConfigureDemo() { Configure(258, 0, kLarge, 100); }
};

TEST_F(ControlVScrollBarDRTest, ResizeLaysOutBoxesTrackAndThumb) {
  struct Case {
    float width, height;
    Box haut, bas, track, thumb;
    bool stretched;
  };
  const Case cases[] = {
      // The demonstration bar: the thumb's computed width 58.7 stays below the bar's, so it
      // keeps its 480 x 480 picture, centred across at -22.5.
      {435,
       4455,
       {0, 0, 435, 435},
       {0, 4020, 435, 435},
       {0, 450, 435, 3555},
       {-22.5f, 0, 480, 480},
       false},
      // Narrower than the thumb: it overhangs the track on both sides.
      {300,
       3000,
       {0, 0, 300, 435},
       {0, 2565, 300, 435},
       {0, 450, 300, 2100},
       {-90, 0, 480, 480},
       false},
      // Track exactly as long as the thumb: the thumb fills the bar's width, stretched.
      {435, 1380, {0, 0, 435, 435}, {0, 945, 435, 435}, {0, 450, 435, 480}, {0, 0, 435, 480}, true},
      // Too short for both boxes: the track is as long as the bar and runs under the lower box.
      {435,
       600,
       {0, 0, 435, 435},
       {0, 165, 435, 435},
       {0, 450, 435, 600},
       {-22.5f, 0, 480, 480},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
    drtest::PlaceBar<Vertical>(bar(), c.height, c.width);
    ExpectGeometry(Surface("PictHaut"), c.haut);
    ExpectGeometry(Surface("PictBas"), c.bas);
    ExpectGeometry(Surface("PictImg"), c.track);
    ExpectGeometry(*bar().Find("LblSlider"), {0, 0, c.track.width, c.track.height});
    ExpectGeometry(Thumb(), c.thumb);
    EXPECT_EQ(Thumb().Stretch(), c.stretched);
  }
}

TEST_F(ControlVScrollBarDRTest, ChildrenFollowTheDesign) {
  std::vector<std::string> names;
  for (const auto& child : bar().Children()) names.push_back(child->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"PictImg", "PictHaut", "PictBas", "Timer1"}));
  // The thumb lies in front of the label that catches the pointer.
  const auto inTrack = Surface("PictImg").PaintOrder();
  ASSERT_EQ(inTrack.size(), 2u);
  EXPECT_EQ(inTrack[0]->Name(), "LblSlider");
  EXPECT_EQ(inTrack[1]->Name(), "ImgCurseur");
  EXPECT_TRUE(bar().FindAs<Label>("LblSlider")->Transparent());
  EXPECT_EQ(bar().BackColor(), SystemColour(system_colour::kHighlight));
  EXPECT_EQ(Surface("PictImg").BackColor(), RGB(192, 192, 255));
  for (const char* name : {"PictImg", "PictHaut", "PictBas"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(Surface(name).AutoRedraw());
    EXPECT_EQ(Surface(name).Border(), BorderStyle::kNone);
  }
  // The arrow boxes' foreground is the arrow's colour once Resize has drawn them.
  EXPECT_EQ(Surface("PictImg").ForeColor(), SystemColour(system_colour::kWindowText));
  EXPECT_EQ(Surface("PictHaut").ForeColor(), QBColor(0));
  EXPECT_EQ(Surface("PictBas").BackColor(), SystemColour(system_colour::kWindow));
  const auto* timer = bar().FindAs<IntervalTimer>("Timer1");
  EXPECT_TRUE(timer->Enabled());
  EXPECT_EQ(timer->Interval(), 0);
}

TEST_F(ControlVScrollBarDRTest, ValueWritePressesWhereTheScaleOfTheLastResizePutsIt) {
  struct Case {
    float height, width;
    int16_t written;
    float thumbTop;
    int32_t value;
  };
  const Case cases[] = {
      // m_scale 3555 / 480 = 7.40625: p = 980.625, thumb centred at 740.625, 62.14 -> 62.
      {4455, 435, 100, 740.625f, 62},
      // m_scale 2100 / 480 = 4.375: p = 677.5, thumb at 437.5, 437.5 * 258 / 1620 = 69.7.
      {3000, 300, 100, 437.5f, 70},
      // p = 240 lies in the start zone: the thumb goes to 0 and the value to Min.
      {4455, 435, 0, 0.0f, 0},
      // Far beyond the end: the thumb goes to T - L and the value to Max.
      {4455, 435, 1000, 3075.0f, 258},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.height << " write " << c.written);
    SizeBar(c.height, c.width);
    ConfigureDemo();  // the thumb starts at 0
    bar().Value(c.written);
    EXPECT_FLOAT_EQ(ThumbOffset(), c.thumbTop);
    EXPECT_EQ(bar().Value(), c.value);
  }
}

TEST_F(ControlVScrollBarDRTest, ChangeIsRaisedOnlyWhenTheValueChanges) {
  ConfigureDemo();
  bar().Value(100);
  // The second write lands on the thumb the first one centred: it stays, and so does 62.
  bar().Value(100);
  EXPECT_FLOAT_EQ(ThumbOffset(), 740.625f);
  EXPECT_EQ(changes(), (std::vector<int32_t>{62}));

  // With both bounds 0 every press maps to 0, the value it already has.
  Configure(0, 0, kLarge, 100);
  PressTrack(2000);
  env.Release(button::kLeft);
  EXPECT_FLOAT_EQ(ThumbOffset(), 1760.0f);
  EXPECT_TRUE(changes().empty());
}

TEST_F(ControlVScrollBarDRTest, WriteOnTheThumbAfterAResizeKeepsItButRemapsTheValue) {
  ConfigureDemo();
  bar().Value(100);
  SizeBar(4470);  // T 3570, m_scale 7.4375; the thumb returns to 0, the value stays 62
  EXPECT_FLOAT_EQ(ThumbOffset(), 0.0f);
  EXPECT_EQ(bar().Value(), 62);
  // p = 20 * 7.4375 + 240 = 388.75 lies on the thumb: it stays, and offset 0 maps to 0.
  bar().Value(20);
  EXPECT_FLOAT_EQ(ThumbOffset(), 0.0f);
  EXPECT_EQ(changes(), (std::vector<int32_t>{62, 0}));
}

TEST_F(ControlVScrollBarDRTest, AnyButtonPressBesideTheThumbCentresIt) {
  for (const int16_t pressed : {button::kLeft, button::kRight, button::kMiddle}) {
    SCOPED_TRACE(pressed);
    ConfigureDemo();
    PressTrack(1000, pressed);
    EXPECT_FLOAT_EQ(ThumbOffset(), 760.0f);
    EXPECT_EQ(bar().Value(), 64);  // 760 * 258 / 3075 = 63.8
    env.Release(pressed);
    bar().Value(0);
  }
}

TEST_F(ControlVScrollBarDRTest, MovesWithOtherButtonsNeitherDragNorConfine) {
  ConfigureDemo();
  PressTrack(1000, button::kRight);
  env.MoveBy(0, 10);
  env.Press(button::kLeft);  // lands on the thumb it centred, which stays
  env.MoveBy(0, 10);         // left and right held together: code 3
  EXPECT_FLOAT_EQ(ThumbOffset(), 760.0f);
  EXPECT_EQ(Clip(), Desktop());
}

TEST_F(ControlVScrollBarDRTest, PressOverTheThumbImageDoesNothing) {
  ConfigureDemo();
  bar().Value(100);  // thumb 740.625 .. 1220.625
  changes().clear();
  PressTrack(1000);
  env.MoveBy(0, 3);
  EXPECT_FLOAT_EQ(ThumbOffset(), 740.625f);
  EXPECT_TRUE(changes().empty());
  EXPECT_EQ(Clip(), Desktop());
}

TEST_F(ControlVScrollBarDRTest, DragConfinesTheCursorToTheThumbsTravel) {
  ConfigureDemo();
  PressTrack(1000);
  EXPECT_EQ(Clip(), Desktop());  // a press alone does not confine
  AimAtTrack(1000);
  // Anchor 240; the track's client origin is at screen (100, 200).
  EXPECT_EQ(Clip(), (ScreenRect{100, 216, 129, 422}));
}

// Drags in steps short enough for the thumb to follow, to the thumb offset wanted.
void DragThumbTo(ControlVScrollBarDRTest& t, float offset) {
  const float anchor = 240.0f;
  float at = t.ThumbOffset() + anchor;
  const float target = offset + anchor;
  while (at != target) {
    at = at < target ? std::min(at + 300.0f, target) : std::max(at - 300.0f, target);
    t.AimAtTrack(at);
  }
}

TEST_F(ControlVScrollBarDRTest, DragMapsTheThumbOffsetToTheValue) {
  ConfigureDemo();
  PressTrack(1000);
  AimAtTrack(1000);
  struct Case {
    float offset;
    int32_t value;
  };
  const Case cases[] = {{3075, 258}, {12, 1}, {1500, 126}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    DragThumbTo(*this, c.offset);
    EXPECT_FLOAT_EQ(ThumbOffset(), c.offset);
    EXPECT_EQ(bar().Value(), c.value);
  }
}

TEST_F(ControlVScrollBarDRTest, DragByLessThanAValueStepRaisesNoChange) {
  ConfigureDemo();
  PressTrack(1000);
  changes().clear();
  AimAtTrack(1000);
  AimAtTrack(1005);  // offset 765: 64.2 still rounds to 64
  EXPECT_FLOAT_EQ(ThumbOffset(), 765.0f);
  EXPECT_TRUE(changes().empty());
}

TEST_F(ControlVScrollBarDRTest, ThumbFollowsOnlyWithinAHundredTwips) {
  ConfigureDemo();
  PressTrack(1000);  // thumb 760 .. 1240
  AimAtTrack(1341);  // 101 twips past its end
  EXPECT_FLOAT_EQ(ThumbOffset(), 760.0f);
  // The move still started the drag, with the anchor 581 taken outside the thumb; the
  // confinement ends with the track, at 437.
  EXPECT_EQ(Clip(), (ScreenRect{100, 239, 129, 437}));
  // With that anchor the thumb would sit at 775: still beyond the window, it stays.
  AimAtTrack(1356);
  EXPECT_FLOAT_EQ(ThumbOffset(), 760.0f);
  // Back within 100 twips of the thumb's end it follows, kept at the anchor's distance.
  AimAtTrack(1300);
  EXPECT_FLOAT_EQ(ThumbOffset(), 719.0f);
  env.Release(button::kLeft);
  AimAtTrack(200);  // off the thumb: ends the drag
  // The drag marked the thumb moved: the next step starts from the thumb's centre, 959.
  ClickBox("PictBas");
  EXPECT_FLOAT_EQ(ThumbOffset(), 959.0f + kLarge - 240.0f);
}

TEST_F(ControlVScrollBarDRTest, DragEndsOnlyOnAButtonlessMoveOverTheTrack) {
  ConfigureDemo();
  PressTrack(1000);
  AimAtTrack(1000);
  AimAtTrack(1100);  // thumb 860 .. 1340
  const ScreenRect dragClip = Clip();
  ASSERT_NE(dragClip, Desktop());
  env.Release(button::kLeft);
  // Buttonless moves over the thumb image reach the image, not the track.
  env.MoveBy(0, 5);
  AimAtTrack(900);
  EXPECT_EQ(Clip(), dragClip);
  // Along the track off the thumb, the first buttonless move frees the cursor.
  AimAtTrack(300);
  EXPECT_EQ(Clip(), Desktop());
  EXPECT_FLOAT_EQ(ThumbOffset(), 860.0f);
}

TEST(ControlVScrollBarDRClipTest, DragEndRestoresTheRectangleSavedAtInitialize) {
  HeadlessHost env(drtest::kScreenWidth, drtest::kScreenHeight);
  // A bar created while the cursor is held in some rectangle saves that one.
  const ScreenRect held{50, 60, 700, 710};
  env.Platform().ClipCursor(held);
  auto& window = env.Open<drtest::DrBarWindow<Vertical>>(4455.0f, 435.0f);
  const ScreenRect desktop = env.Platform().Desktop();
  env.Platform().ClipCursor(desktop);
  window.bar.Max(258);
  float x = 0.0f;
  float y = 0.0f;
  window.bar.Find("PictImg")->ClientOriginInWindow(x, y);
  env.MoveToTwips(window, x + 200, y + 2000);
  env.Press(button::kLeft);
  env.MoveToTwips(window, x + 200, y + 2000);
  EXPECT_NE(env.Platform().Clip(), desktop);
  env.Release(button::kLeft);
  env.MoveToTwips(window, x + 200, y + 300);
  EXPECT_EQ(env.Platform().Clip(), held);
}

TEST_F(ControlVScrollBarDRTest, ArrowBoxStepsMoveAPositionAlongTheTrack) {
  ConfigureDemo();
  struct Step {
    const char* box;
    float thumbTop;
    int32_t value;
  };
  // 172.67 lies in the start zone, so the first step leaves the thumb at 0 and raises the
  // position to 240; from there each step moves it by Large and centres the thumb on it.
  // Going back down, the position lands one float step past 240 and so centres the thumb a
  // hair below 0; the next decrement passes the boundary and presses the start end zone.
  const Step steps[] = {
      {"PictBas", 0.0f, 0},         {"PictBas", 172.67444f, 14}, {"PictBas", 345.34888f, 29},
      {"PictHaut", 172.67444f, 14}, {"PictHaut", 0.0f, 0},       {"PictHaut", 0.0f, 0},
      {"PictBas", 0.0f, 0},         {"PictBas", 172.67444f, 14},
  };
  for (const Step& s : steps) {
    ClickBox(s.box);
    EXPECT_NEAR(ThumbOffset(), s.thumbTop, 1e-3f) << s.box;
    EXPECT_EQ(bar().Value(), s.value) << s.box;
  }
  EXPECT_EQ(changes(), (std::vector<int32_t>{14, 29, 14, 0, 14}));
}

TEST_F(ControlVScrollBarDRTest, HeldBoxStepsAtOnceThenAfterTheDelayThenEveryMillisecond) {
  ConfigureDemo();
  ClickBox("PictBas");  // position 240
  std::vector<int64_t> times;
  std::vector<int32_t> intervals;
  const auto* timer = bar().FindAs<IntervalTimer>("Timer1");
  bar().Change.Connect([&](int32_t&) {
    times.push_back(NowMs());
    intervals.push_back(timer->Interval());
  });
  const int64_t pressed = NowMs();
  AimAt(Surface("PictBas"));
  env.Press(button::kLeft);
  env.Advance(300);
  env.Release(button::kLeft);
  env.Advance(300);
  // 18 steps reach the end (position 3348 >= 3315); later ticks change nothing.
  std::vector<int64_t> expectedTimes{pressed};
  for (int64_t tick = 100; tick <= 116; ++tick) expectedTimes.push_back(pressed + tick);
  EXPECT_EQ(times, expectedTimes);
  EXPECT_EQ(changes().front(), 14);
  EXPECT_EQ(changes().back(), 258);
  EXPECT_FLOAT_EQ(ThumbOffset(), 3075.0f);
  // The tick shortens the interval before it steps.
  EXPECT_EQ(intervals.front(), 100);
  EXPECT_EQ(intervals[1], 1);
}

TEST_F(ControlVScrollBarDRTest, NextStepStartsFromTheThumbOnlyAfterADrag) {
  struct Case {
    bool drag;
    float thumbTop;
  };
  // After a drag the step re-reads the thumb's centre (2000); after a plain press it
  // continues from the last stepping position (240) and the thumb jumps back.
  // The stepping position carries over from one case to the next; the plain press goes first.
  const Case cases[] = {{false, kLarge}, {true, 2000.0f + kLarge - 240.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drag);
    ConfigureDemo();
    ClickBox("PictBas");
    PressTrack(2000);
    if (c.drag) AimAtTrack(2000);
    env.Release(button::kLeft);
    AimAtTrack(200);  // off the thumb: ends the drag, if any
    ClickBox("PictBas");
    EXPECT_FLOAT_EQ(ThumbOffset(), c.thumbTop);
    bar().Value(0);
  }
}

TEST_F(ControlVScrollBarDRTest, GradientsRunFromLightAtTheLeftToDarkAtTheRight) {
  for (const char* name : {"PictImg", "PictHaut", "PictBas"}) {
    SCOPED_TRACE(name);
    const int32_t row = name == std::string("PictImg") ? 150 : 2;  // clear of thumb and arrow
    std::vector<Colour> ramp;
    for (int32_t column = 0; column < 29; ++column) {
      ramp.push_back(PixelAt(Surface(name), column, row));
    }
    drtest::ExpectRamp(ramp);
  }
  // The bar's own background shows in the gap between the upper box and the track.
  EXPECT_EQ(PixelAt(bar(), 10, 29), ResolveColour(SystemColour(system_colour::kHighlight)));
}

TEST_F(ControlVScrollBarDRTest, ArrowFaceIsGreenWhileItsBoxIsHeld) {
  const Colour black = RGB(0, 0, 0);
  const Colour green = RGB(0, 255, 0);
  // Pressing the upper box at the start cannot move the thumb; the face turns green anyway.
  for (const char* name : {"PictHaut", "PictBas"}) {
    SCOPED_TRACE(name);
    PictureBox& box = Surface(name);
    EXPECT_EQ(PixelAt(box, 14, 15), black);
    AimAt(box);
    env.Press(button::kLeft);
    EXPECT_EQ(PixelAt(box, 14, 15), green);
    EXPECT_EQ(PixelAt(box, 14, 11), green);  // near the apex of "<", the base of ">"
    env.Release(button::kLeft);
    EXPECT_EQ(PixelAt(box, 14, 15), black);
  }
}

TEST_F(ControlVScrollBarDRTest, TriangleFansPointUpOrDownAndOtherTextsDrawNothing) {
  PictureBox& box = Surface("PictHaut");
  struct Case {
    std::string fleche;
    float height;
    bool draws;
  };
  const Case cases[] = {{"^", 150, false}, {"", 150, false}, {"<<", 150, false},
                        {"<", -1, false},  {"<", 0, true},   {">", 150, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fleche + " " + std::to_string(c.height));
    bar().Triangle(box, 150, 150, "<", 0);
    const PixelBuffer before = box.Image();
    bar().Triangle(box, 150, c.height, c.fleche, 12);
    EXPECT_EQ(box.ForeColor(), QBColor(12));
    int32_t red = 0;
    for (const uint32_t pixel : box.Image().Pixels()) red += PixelToColour(pixel) == RGB(255, 0, 0);
    EXPECT_EQ(red > 0, c.draws);
    if (!c.draws) {
      EXPECT_EQ(box.Image().Pixels(), before.Pixels());
    }
  }
  // Height 0 is a single line from the apex (14, 14) towards the base's start (10, 14),
  // which a line leaves out.
  bar().Triangle(box, 150, 150, "<", 0);
  bar().Triangle(box, 150, 0, "<", 12);
  for (int32_t x = 11; x <= 14; ++x) {
    EXPECT_EQ(PixelToColour(box.Image().Pixel(x, 14)), RGB(255, 0, 0)) << x;
  }
  EXPECT_NE(PixelToColour(box.Image().Pixel(10, 14)), RGB(255, 0, 0));
  // ">" has its apex at the bottom centre (14, 20), alone on its row, and its base on top.
  bar().Triangle(box, 150, 150, ">", 12);
  EXPECT_EQ(PixelToColour(box.Image().Pixel(14, 20)), RGB(255, 0, 0));
  EXPECT_NE(PixelToColour(box.Image().Pixel(12, 20)), RGB(255, 0, 0));
  EXPECT_EQ(PixelToColour(box.Image().Pixel(11, 11)), RGB(255, 0, 0));
}

// Scenarios that hold for both bars, run on each; the numbers that differ between the axes
// (the track's length, the horizontal bar's whole-twip step) are in AxisNumbers.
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

// A plain picture of a size no thumb icon has, to tell an adopted picture by its size.
Picture PictureOfPixels(int32_t width, int32_t height) {
  return Picture(PixelBuffer(width, height, 0xFF804020u));
}

// A bar holding images placed by its owner: the last whose name begins with "Image" and
// that has a picture gives the thumb its picture.
class ContainedImagesWindow : public Window {
 public:
  ContainedImagesWindow() : Window("Contained") {
    Move(0, 0, 9000, 6000);
    bar = &Add<ControlVScrollBarDR>("Bar");
    Contain("Image1", Picture::FromBytes(assets::GripIcon()));
    imageB = &Contain("ImageB", PictureOfPixels(20, 12));
    Contain("image2", Picture::FromBytes(assets::FaceBitmap()));
    bar->AddContained<Label>("ImageLabel");
    bar->AddContained<Image>("ImageEmpty");
    bar->Move(600, 120, 435, 4455);
  }
  Image& Contain(const char* name, Picture picture) {
    Image& image = bar->AddContained<Image>(name);
    image.Picture(std::move(picture));
    image.Visible(false);
    return image;
  }
  ControlVScrollBarDR* bar;
  Image* imageB;
};

TEST_F(ControlVScrollBarDRTest, ThumbTakesThePictureOfTheLastContainedImage) {
  auto& owner = env.Open<ContainedImagesWindow>();
  const Image& thumb = *owner.bar->FindAs<Image>("ImgCurseur");
  EXPECT_EQ(thumb.Picture(), owner.imageB->Picture());
  // Unstretched, the thumb takes the adopted picture's natural size: 20 x 12 pixels.
  EXPECT_FLOAT_EQ(thumb.Height(), static_cast<float>(owner.imageB->Picture().Height()) * 15.0f);
  ExpectGeometry(thumb, {67.5f, 0, 300, 180});
  EXPECT_FALSE(thumb.Stretch());
}

// The contained images of one case, in the order the owner places them; the bar is then
// sized, which adopts the picture, and its range set so a value maps to whole twips.
struct ContainedPicture {
  const char* name;
  int32_t width, height;  // pixels
};

class ContainedPicturesWindow : public Window {
 public:
  explicit ContainedPicturesWindow(const std::vector<ContainedPicture>& pictures)
      : Window("Contained"), bar(Add<ControlVScrollBarDR>("Bar")) {
    Move(0, 0, 9000, 6000);
    for (const ContainedPicture& contained : pictures) {
      Image& image = bar.AddContained<Image>(contained.name);
      image.Picture(PictureOfPixels(contained.width, contained.height));
      image.Visible(false);
    }
    bar.Move(600, 120, 435, 4455);
    bar.Max(3375);
  }
  ControlVScrollBarDR& bar;
};

TEST_F(ControlVScrollBarDRTest, AdoptedPictureSetsTheThumbsSizeAndTheScaleOfValueWrites) {
  struct Case {
    const char* name;
    std::vector<ContainedPicture> pictures;
    Box thumb;
    float thumbAt100;  // after writing Value 100
    int32_t value;
  };
  const Case cases[] = {
      // 20 x 12 pixels: L 180, m_scale 3555 / 180 = 19.75, so p = 2065 and the thumb is
      // centred at 1975, which maps to 1975 * 3375 / 3375.
      {"the later match wins; lower case is ignored",
       {{"Image1", 8, 40}, {"ImageB", 20, 12}, {"image1", 28, 24}},
       {67.5f, 0, 300, 180},
       1975.0f,
       1975},
      // 8 x 40 pixels: L 600, m_scale 5.925, p = 892.5, thumb at 592.5; 676.7 rounds to 677.
      {"the later match wins whatever its name",
       {{"ImageB", 20, 12}, {"Image1", 8, 40}},
       {157.5f, 0, 120, 600},
       592.5f,
       677},
      {"a name that only begins with Image matches",
       {{"Imagery", 20, 12}},
       {67.5f, 0, 300, 180},
       1975.0f,
       1975},
      // The default 32 x 32 thumb: m_scale 7.40625, thumb at 740.625; 812.9 rounds to 813.
      {"no match keeps the default thumb",
       {{"image1", 20, 12}, {"IMAGE1", 20, 12}, {"Imag", 20, 12}, {"", 20, 12}},
       {-22.5f, 0, 480, 480},
       740.625f,
       813},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& owner = env.Open<ContainedPicturesWindow>(c.pictures);
    const Image& thumb = *owner.bar.FindAs<Image>("ImgCurseur");
    ExpectGeometry(thumb, c.thumb);
    owner.bar.Value(100);
    EXPECT_FLOAT_EQ(thumb.Top(), c.thumbAt100);
    EXPECT_EQ(owner.bar.Value(), c.value);
  }
}

}  // namespace
}  // namespace twipkit
