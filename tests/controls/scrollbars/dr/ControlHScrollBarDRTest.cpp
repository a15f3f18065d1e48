// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "twipkit/controls/scrollbars/dr/ControlHScrollBarDR.h"
#include "twipkit/host/widgets/IntervalTimer.h"
#include "twipkit/tests/support/DrScrollBarHarness.h"

// The scenarios this bar shares with the vertical one run on both bars, in
// DrScrollBarBehaviourTest.
namespace twipkit {
namespace {

using drtest::Box;
using drtest::DrBarHarness;
using drtest::ExpectGeometry;
using drtest::Horizontal;

class ControlHScrollBarDRTest : public ::testing::Test, public DrBarHarness<Horizontal> {
 protected:
  // The demonstration window's bounds; its Value 0 then puts the value at Min.
  void ConfigureDemo() { Configure(1000, 100, 300, 100); }
};

TEST_F(ControlHScrollBarDRTest, ChildrenFollowTheDesign) {
  std::vector<std::string> names;
  for (const auto& child : bar().Children()) names.push_back(child->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Timer1", "PictDroite", "PictGauche", "PictImg"}));
  const auto inTrack = Surface("PictImg").PaintOrder();
  ASSERT_EQ(inTrack.size(), 2u);
  EXPECT_EQ(inTrack[1]->Name(), "ImgCurseur");
  EXPECT_EQ(bar().BackColor(), SystemColour(system_colour::kActiveCaption));
  EXPECT_EQ(Surface("PictImg").BackColor(), RGB(192, 192, 255));
  EXPECT_EQ(Surface("PictGauche").BackColor(), SystemColour(system_colour::kWindow));
}

TEST_F(ControlHScrollBarDRTest, DemoWindowsValueZeroPutsTheValueAtMin) {
  bar().Max(1000);
  bar().Min(100);
  bar().Value(0);  // p = 240, the start end zone
  EXPECT_EQ(changes(), (std::vector<int16_t>{100}));
  EXPECT_EQ(bar().Value(), 100);
  EXPECT_FLOAT_EQ(ThumbOffset(), 0.0f);
}

TEST_F(ControlHScrollBarDRTest, ValueWritePressesWhereTheScaleOfTheLastResizePutsIt) {
  struct Case {
    int16_t written;
    float thumbLeft;
    int16_t value;
  };
  // m_scale 6075 / 480 = 12.65625; 1265.625 * 900 / 5595 + 100 = 303.6.
  const Case cases[] = {{100, 1265.625f, 304}, {0, 0.0f, 100}, {1000, 5595.0f, 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    ConfigureDemo();
    bar().Value(c.written);
    EXPECT_FLOAT_EQ(ThumbOffset(), c.thumbLeft);
    EXPECT_EQ(bar().Value(), c.value);
  }
}

TEST_F(ControlHScrollBarDRTest, PointerPressBesideTheThumbMovesItAtAnyHeight) {
  struct Case {
    float along, across;
    float thumbLeft;
    std::vector<int16_t> changes;
  };
  // After the demonstration window's Value 0 the thumb lies at Left 0, 480 long. A press
  // beside it centres it, whatever the height; one on it, along the track, keeps it there.
  const Case cases[] = {
      {3000, 15, 2760, {544}},  {3000, 217.5f, 2760, {544}},
      {3000, 420, 2760, {544}}, {1000, 100, 760, {222}},
      {300, 15, 0, {}},         {300, 420, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.along << ", " << c.across);
    ConfigureDemo();
    AimAtTrack(c.along, c.across);
    env.Press(button::kLeft);
    env.Release(button::kLeft);
    EXPECT_FLOAT_EQ(ThumbOffset(), c.thumbLeft);
    EXPECT_EQ(changes(), c.changes);
  }
}

// The confinement itself: ScrollBarBehaviourTest.
TEST_F(ControlHScrollBarDRTest, DragMapsTheThumbOffsetToTheValue) {
  ConfigureDemo();
  bar().Value(100);
  PressTrack(3000);  // thumb centred at 2760
  AimAtTrack(3000);
  struct Case {
    float offset;
    int16_t value;
  };
  // The far end (5595) is the last pixel the confinement allows.
  const Case cases[] = {{5595, 1000}, {12, 102}, {0, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    // Anchored 240 twips into the thumb.
    DragAlong(ThumbOffset() + 240.0f, c.offset + 240.0f);
    EXPECT_FLOAT_EQ(ThumbOffset(), c.offset);
    EXPECT_EQ(bar().Value(), c.value);
  }
  env.Release(button::kLeft);
  AimAtTrack(3000);  // off the thumb: the drag ends
  EXPECT_EQ(Clip(), Desktop());
}

TEST_F(ControlHScrollBarDRTest, TriangleFansPointLeftOrRight) {
  PictureBox& box = Surface("PictGauche");
  const Colour red = RGB(255, 0, 0);
  // "<": apex at the left middle (10, 14); the base runs down the right side at x = 20,
  // which the lines leave out.
  bar().Triangle(box, 150, 150, "<", 12);
  EXPECT_EQ(PixelToColour(box.Image().Pixel(10, 14)), red);
  EXPECT_NE(PixelToColour(box.Image().Pixel(10, 11)), red);
  EXPECT_EQ(PixelToColour(box.Image().Pixel(19, 11)), red);
  bar().Triangle(box, 150, 150, ">", 12);
  EXPECT_EQ(PixelToColour(box.Image().Pixel(20, 14)), red);
  EXPECT_NE(PixelToColour(box.Image().Pixel(20, 11)), red);
  EXPECT_EQ(PixelToColour(box.Image().Pixel(11, 11)), red);
  // Any other text only sets the colour.
  const PixelBuffer before = box.Image();
  bar().Triangle(box, 150, 150, "v", 10);
  EXPECT_EQ(box.ForeColor(), QBColor(10));
  EXPECT_EQ(box.Image().Pixels(), before.Pixels());
}

}  // namespace
}  // namespace twipkit
