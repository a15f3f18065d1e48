// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "twipkit/assets/Assets.h"
#include "twipkit/controls/scrollbars/plain/ControlVScrollBar.h"
#include "twipkit/host/pixels/Picture.h"
#include "twipkit/host/widgets/IntervalTimer.h"
#include "twipkit/host/widgets/Label.h"
#include "twipkit/tests/support/PlainScrollBarHarness.h"

// The scenarios this bar shares with the horizontal one run on both bars in
// PlainScrollBarBehaviourTest.
namespace twipkit {
namespace {

using plaintest::Box;
using plaintest::ExpectGeometry;
using plaintest::PlainBarHarness;
using plaintest::Vertical;

constexpr Colour kBlack = RGB(0, 0, 0);
constexpr int32_t kTile = 27;

class ControlVScrollBarTest : public ::testing::Test, public PlainBarHarness<Vertical> {};

TEST_F(ControlVScrollBarTest, ResizeLaysOutBoxesTrackAndThumb) {
  struct Case {
    float width, height;
    Box track;
    int32_t trackPixels;
  };
  const Case cases[] = {
      // Boxes at 0-435 and 2775-3210, the track between them at 450-2760, 46 pixels wide.
      {690, 3210, {0, 450, 690, 2310}, 46},
      {375, 3210, {0, 450, 375, 2310}, 25},
      // Shorter than both boxes and their gaps: the track's length is negative.
      {690, 600, {0, 450, 690, -300}, 46},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
    SizeBar(c.height, c.width);
    ExpectGeometry(Surface("PictHaut"), {0, 0, c.width, 435});
    ExpectGeometry(Surface("PictBas"), {0, c.height - 435, c.width, 435});
    ExpectGeometry(Surface("PictImg"), c.track);
    ExpectGeometry(*bar().Find("LblSlider"), {0, 0, c.track.width, c.track.height});
    // The thumb spans the track, as long as the face picture is high.
    ExpectGeometry(Thumb(), {0, 0, c.width, 405});
    EXPECT_EQ(Surface("PictImg").Image().Width(), c.trackPixels);
  }
}

TEST_F(ControlVScrollBarTest, ChildrenFollowTheDesign) {
  std::vector<std::string> names;
  for (const auto& child : bar().Children()) names.push_back(child->Name());
  EXPECT_EQ(names,
            (std::vector<std::string>{"picFace", "PictImg", "PictHaut", "PictBas", "TimerRep"}));
  const auto inTrack = Surface("PictImg").PaintOrder();
  ASSERT_EQ(inTrack.size(), 2u);
  EXPECT_EQ(inTrack[0]->Name(), "LblSlider");
  EXPECT_EQ(inTrack[1]->Name(), "ImgCurseur");
  for (const char* name : {"LblSlider", "ImgCurseur"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(bar().FindAs<Label>(name)->Transparent());
    EXPECT_EQ(bar().FindAs<Label>(name)->Caption(), "");
  }
  EXPECT_EQ(bar().BackColor(), SystemColour(system_colour::kButtonFace));
  EXPECT_EQ(Surface("PictImg").BackColor(), RGB(192, 192, 255));
  EXPECT_EQ(Surface("PictHaut").BackColor(), SystemColour(system_colour::kWindow));
  EXPECT_EQ(Surface("PictBas").BackColor(), SystemColour(system_colour::kWindow));
  for (const char* name : {"picFace", "PictImg", "PictHaut", "PictBas"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(Surface(name).AutoRedraw());
    EXPECT_EQ(Surface(name).Border(), BorderStyle::kNone);
  }
  PictureBox& face = Surface("picFace");
  EXPECT_FALSE(face.Visible());
  EXPECT_EQ(face.ScaleMode(), static_cast<int16_t>(ScaleUnit::kPixels));
  ExpectGeometry(face, {0, 0, 810, 405});
  EXPECT_EQ(face.Picture().Width(), 54);
  const auto* timer = bar().FindAs<IntervalTimer>("TimerRep");
  EXPECT_TRUE(timer->Enabled());
  EXPECT_EQ(timer->Interval(), 0);
}

TEST_F(ControlVScrollBarTest, ThumbLengthIsTakenBeforeResizeSetsIt) {
  Configure(100, 0, 100);
  // The first Resize read the design length 525: m_scale 2310 / 525 = 4.4, so a write of 100
  // presses at 440 + 202.5 and centres the 405-twip thumb at 440; 440 * 100 / 1905 = 23.1.
  bar().Value(100);
  EXPECT_NEAR(ThumbOffset(), 440.0f, 1e-3f);
  EXPECT_EQ(bar().Value(), 23);
  // The second reads 405: m_scale 5.7037, the thumb at 570.37, 29.94.
  ResizeAcross(705);
  bar().Value(100);
  EXPECT_NEAR(ThumbOffset(), 570.3704f, 1e-3f);
  EXPECT_EQ(bar().Value(), 30);
}

TEST_F(ControlVScrollBarTest, ValueReadBackIsTheOneTheThumbMapsTo) {
  // A 3000-twip track with m_thumbLength 405: writing 100 places the thumb at 740.7 and
  // stores 740.74 * 5000 / 2595 = 1427.
  SizeBar(3900);
  Configure(5000, 0, 100);
  bar().Value(100);
  EXPECT_NEAR(ThumbOffset(), 740.7407f, 1e-3f);
  EXPECT_EQ(bar().Value(), 1427);
}

// The track's rows from `row` on as the face covers them: the face tile's pixels inside the
// disc and, outside it, the ramp as row `clearRow` shows it, never black. Without the face
// every pixel is the ramp's.
void ExpectTrackRows(ControlVScrollBarTest& t, int32_t row, int32_t clearRow, bool face) {
  const Picture picture = Picture::FromBytes(assets::FaceBitmap());
  const PixelBuffer& tiles = picture.Pixels();
  PictureBox& track = t.Surface("PictImg");
  const PixelBuffer& frame = t.env.Render(t.window);
  const int32_t columns = std::min(kTile, track.Image().Width());
  for (int32_t y = 0; y < kTile; ++y) {
    for (int32_t x = 0; x < columns; ++x) {
      const Colour shown = ControlVScrollBarTest::PixelIn(frame, track, x, row + y);
      const Colour ramp = ControlVScrollBarTest::PixelIn(frame, track, x, clearRow);
      const bool inDisc = face && PixelToColour(tiles.Pixel(kTile + x, y)) == kBlack;
      ASSERT_EQ(shown, inDisc ? PixelToColour(tiles.Pixel(x, y)) : ramp)
          << "at " << x << ", " << y << (inDisc ? " in the disc" : " outside it");
    }
  }
  if (!face) return;
  // The tile's black corner shows the ramp's first line; the disc shows the face.
  EXPECT_EQ(ControlVScrollBarTest::PixelIn(frame, track, 0, row), RGB(253, 253, 254));
  EXPECT_EQ(ControlVScrollBarTest::PixelIn(frame, track, 13, row + 13),
            PixelToColour(tiles.Pixel(13, 13)));
}

TEST_F(ControlVScrollBarTest, FaceIsCopiedThroughItsMaskWhereverTheThumbGoes) {
  Configure(100, 0, 100);
  ExpectTrackRows(*this, 0, 100, true);
  // Centred on 1155 the thumb is at 952.5, 63.5 pixels down: the face goes to row 64, and
  // the ramp repainted first leaves nothing of it at the top.
  PressTrack(1155);
  env.Release(button::kLeft);
  ExpectTrackRows(*this, 64, 0, true);
  ExpectTrackRows(*this, 0, 100, false);
  // A Resize draws it back at the start, the value as it was.
  ResizeAcross(705);
  ExpectTrackRows(*this, 0, 100, true);
  ExpectTrackRows(*this, 64, 100, false);
  EXPECT_EQ(bar().Value(), 50);
}

TEST_F(ControlVScrollBarTest, FaceIsCutOffOnATrackNarrowerThanIt) {
  SizeBar(3210, 375);
  ExpectTrackRows(*this, 0, 100, true);
  // Where the face's columns 25 and 26 would be, the bar ends.
  EXPECT_EQ(Surface("PictImg").Image().Width(), 25);
}

TEST_F(ControlVScrollBarTest, GradientsRunFromLightAtTheLeftToDarkAtTheRight) {
  for (const char* name : {"PictImg", "PictHaut", "PictBas"}) {
    SCOPED_TRACE(name);
    const int32_t row = name == std::string("PictImg") ? 100 : 2;  // clear of face and arrow
    std::vector<Colour> ramp;
    ramp.reserve(46);
    for (int32_t column = 0; column < 46; ++column) {
      ramp.push_back(PixelAt(Surface(name), column, row));
    }
    plaintest::ExpectRamp(ramp);
  }
  // The bar's own background shows in the gap between the upper box and the track.
  EXPECT_EQ(PixelAt(bar(), 10, 29), ResolveColour(SystemColour(system_colour::kButtonFace)));
}

TEST_F(ControlVScrollBarTest, TriangleFansPointUpOrDownInItsPaletteColour) {
  PictureBox& box = Surface("PictHaut");
  const auto red = [&box](int32_t x, int32_t y) {
    return PixelToColour(box.Image().Pixel(x, y)) == RGB(255, 0, 0);
  };
  // Resize drew both arrows black: 240 twips square, 90 twips down, centred across.
  EXPECT_EQ(PixelToColour(box.Image().Pixel(23, 10)), kBlack);
  // "<" from the apex at the top centre (23, 6) to a base along row 22 from 15 to 31.
  bar().Triangle(box, 225, 90, 240, 240, "<", 12);
  EXPECT_TRUE(red(23, 7));
  EXPECT_FALSE(red(17, 7));
  EXPECT_TRUE(red(16, 21));
  // ">" the other way up.
  bar().Triangle(box, 225, 90, 240, 240, ">", 10);
  EXPECT_EQ(PixelToColour(box.Image().Pixel(23, 21)), RGB(0, 255, 0));
  EXPECT_EQ(PixelToColour(box.Image().Pixel(16, 7)), RGB(0, 255, 0));
  // Any other text only sets the colour.
  const PixelBuffer before = box.Image();
  bar().Triangle(box, 225, 90, 240, 240, "^", 9);
  EXPECT_EQ(box.ForeColor(), QBColor(9));
  EXPECT_EQ(box.Image().Pixels(), before.Pixels());
}

TEST_F(ControlVScrollBarTest, UpFromTheFarEndStartsAtItsBoundary) {
  Configure(100, 0, 100);
  PressTrack(2300);  // T - 10: the far end zone
  env.Release(button::kLeft);
  ASSERT_FLOAT_EQ(ThumbOffset(), 1905.0f);
  RecordChanges();
  HoldBox("PictHaut", 51);
  // 2200 still presses the far end, then snaps to 2107.5; from there 100 twips a step.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_FLOAT_EQ(seen[0].offset, 1905.0f);
  EXPECT_EQ(seen[0].value, 100);
  EXPECT_FLOAT_EQ(seen[1].offset, 1805.0f);
  EXPECT_FLOAT_EQ(seen[2].offset, 1705.0f);
}

TEST_F(ControlVScrollBarTest, EnabledRunsTheRepeatTimerWhichStepsOnlyWhileABoxIsHeld) {
  Configure(100, 0, 100);
  const auto* timer = bar().FindAs<IntervalTimer>("TimerRep");
  bar().Enabled(true);
  EXPECT_EQ(timer->Interval(), 1);
  env.Advance(20);
  EXPECT_TRUE(changes().empty());
  // A press still waits 50 ms before it repeats.
  RecordChanges();
  const int64_t pressed = NowMs();
  HoldBox("PictBas", 50);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].ms, pressed + 50);
  // Enabled false stops it even while a box is held.
  AimAt(Surface("PictBas"));
  env.Press(button::kLeft);
  bar().Enabled(false);
  env.Advance(100);
  env.Release(button::kLeft);
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_FALSE(timer->Enabled());
}

}  // namespace
}  // namespace twipkit
