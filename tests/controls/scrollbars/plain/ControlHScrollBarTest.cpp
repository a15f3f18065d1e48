// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "twipkit/assets/Assets.h"
#include "twipkit/controls/scrollbars/plain/ControlHScrollBar.h"
#include "twipkit/host/pixels/Picture.h"
#include "twipkit/host/widgets/Image.h"
#include "twipkit/host/widgets/IntervalTimer.h"
#include "twipkit/tests/support/PlainScrollBarHarness.h"

// The scenarios this bar shares with the vertical one run on both bars in
// PlainScrollBarBehaviourTest.
namespace twipkit {
namespace {

using plaintest::Box;
using plaintest::ExpectGeometry;
using plaintest::Horizontal;
using plaintest::PlainBarHarness;

class ControlHScrollBarTest : public ::testing::Test, public PlainBarHarness<Horizontal> {};

TEST_F(ControlHScrollBarTest, ResizeLaysOutBoxesTrackAndThumb) {
  struct Case {
    float width, height;
    Box thumb;
    bool stretched;
  };
  const Case cases[] = {
      // Track 2970: the thumb's height 1095 / (2970 / 480) = 177 is less than the bar's,
      // so it shows its 480 x 480 picture, centred across at 307.5.
      {3870, 1095, {0, 307.5f, 480, 480}, false},
      // Track 480: the scale 1 gives the bar's own height, and the thumb is stretched to it.
      {1380, 1095, {0, 0, 480, 1095}, true},
      // Unstretched again it goes back to its picture's size.
      {3870, 435, {0, -22.5f, 480, 480}, false},
      // An empty track has no scale: stretched as for a vanishing one.
      {900, 600, {0, 0, 480, 600}, true},
      // Shorter than both boxes and their gaps: the track's length is negative, and so is
      // the scale, which makes the height negative and the thumb unstretched.
      {600, 600, {0, 60, 480, 480}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
    SizeBar(c.width, c.height);
    ExpectGeometry(Surface("PictGauche"), {0, 0, 435, c.height});
    ExpectGeometry(Surface("PictDroite"), {c.width - 435, 0, 435, c.height});
    ExpectGeometry(Surface("PictImg"), {450, 0, c.width - 900, c.height});
    ExpectGeometry(*bar().Find("LblSlider"), {0, 0, c.width - 900, c.height});
    ExpectGeometry(Thumb(), c.thumb);
    EXPECT_EQ(Thumb().Stretch(), c.stretched);
  }
}

TEST_F(ControlHScrollBarTest, ChildrenFollowTheDesign) {
  std::vector<std::string> names;
  for (const auto& child : bar().Children()) names.push_back(child->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Timer1", "PictDroite", "PictGauche", "PictImg"}));
  const auto inTrack = Surface("PictImg").PaintOrder();
  ASSERT_EQ(inTrack.size(), 2u);
  EXPECT_EQ(inTrack[0]->Name(), "LblSlider");
  EXPECT_EQ(inTrack[1]->Name(), "ImgCurseur");
  EXPECT_EQ(bar().BackColor(), SystemColour(system_colour::kActiveBorder));
  EXPECT_EQ(Surface("PictImg").BackColor(), RGB(192, 192, 255));
  for (const char* name : {"PictDroite", "PictGauche"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Surface(name).BackColor(), SystemColour(system_colour::kWindow));
    EXPECT_EQ(Surface(name).ForeColor(), SystemColour(system_colour::kWindowText));
  }
  for (const char* name : {"PictImg", "PictDroite", "PictGauche"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(Surface(name).AutoRedraw());
    EXPECT_EQ(Surface(name).Border(), BorderStyle::kNone);
    EXPECT_EQ(Surface(name).ScaleMode(), static_cast<int16_t>(ScaleUnit::kTwips));
  }
  EXPECT_EQ(Thumb().Picture().Width(), 32);
  const auto* timer = bar().FindAs<IntervalTimer>("Timer1");
  EXPECT_TRUE(timer->Enabled());
  EXPECT_EQ(timer->Interval(), 0);
}

TEST_F(ControlHScrollBarTest, GradientsRunFromLightAtTheBottomToDarkAtTheTop) {
  for (const char* name : {"PictImg", "PictGauche", "PictDroite"}) {
    SCOPED_TRACE(name);
    // The ramp starts one line below the surface, so its last visible line is RGB(23, 3,
    // 134) itself; read from the top it is the usual ramp the other way round.
    const int32_t column = name == std::string("PictImg") ? 150 : 1;  // clear of thumb and arrow
    std::vector<Colour> ramp;
    for (int32_t row = 72; row >= 0; --row) ramp.push_back(PixelAt(Surface(name), column, row));
    EXPECT_EQ(ramp.back(), RGB(23, 3, 134));
    bartest::ExpectFalling(ramp);
    EXPECT_NEAR(ramp.front() & 0xFF, 253 - 230.0 / 73.0, 1);
  }
}

TEST_F(ControlHScrollBarTest, TriangleFansPointLeftOrRightInTheBoxsForegroundColour) {
  PictureBox& box = Surface("PictGauche");
  const auto is = [&box](int32_t x, int32_t y, Colour colour) {
    return PixelToColour(box.Image().Pixel(x, y)) == colour;
  };
  const Colour text = ResolveColour(SystemColour(system_colour::kWindowText));
  // Resize drew "<" 90 twips in, centred down the box: apex at (6, 36), base along x 22
  // from row 28 to 44.
  EXPECT_TRUE(is(7, 36, text));
  EXPECT_FALSE(is(7, 30, text));
  EXPECT_TRUE(is(21, 29, text));
  box.ForeColor(RGB(255, 0, 0));
  bar().Triangle(box, 90, 427.5f, 240, 240, ">");
  EXPECT_TRUE(is(21, 36, RGB(255, 0, 0)));
  EXPECT_TRUE(is(7, 29, RGB(255, 0, 0)));
  // Any other text draws nothing and leaves the colour.
  const PixelBuffer before = box.Image();
  bar().Triangle(box, 90, 427.5f, 240, 240, "^");
  EXPECT_EQ(box.ForeColor(), RGB(255, 0, 0));
  EXPECT_EQ(box.Image().Pixels(), before.Pixels());
}

TEST_F(ControlHScrollBarTest, ArrowBoxesDoNothingUntilEnabledIsWritten) {
  Configure(100, 0, 100);
  bar().Value(0);  // thumb at 0, the stepping position 240
  changes().clear();
  HoldBox("PictDroite", 50);
  HoldBox("PictGauche", 50);
  EXPECT_TRUE(changes().empty());
  EXPECT_FLOAT_EQ(ThumbOffset(), 0.0f);
}

// The steps of the held box, one a tick: ScrollBarBehaviourTest.
TEST_F(ControlHScrollBarTest, TimerRunsOnceEnabledAndStepsOnlyWhileABoxIsHeld) {
  Configure(100, 0, 100);
  bar().Value(0);
  RecordChanges();
  bar().Enabled(true);
  EXPECT_EQ(bar().FindAs<IntervalTimer>("Timer1")->Interval(), 1);
  env.Advance(5);  // ticks with no box held step nothing
  EXPECT_TRUE(seen.empty());
  // No step on the press itself: the first comes with the next tick.
  PressBox("PictDroite");
  EXPECT_TRUE(seen.empty());
  env.Advance(3);
  env.Release(button::kLeft);
  env.Advance(5);
  ASSERT_EQ(seen.size(), 3u);
  // Enabled false stops the stepping although the box is still held.
  PressBox("PictGauche");
  env.Advance(2);
  bar().Enabled(false);
  env.Advance(10);
  env.Release(button::kLeft);
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_FLOAT_EQ(seen.back().offset, 100.0f);
}

}  // namespace
}  // namespace twipkit
