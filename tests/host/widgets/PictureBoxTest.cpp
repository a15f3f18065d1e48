// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>

#include "twipkit/host/widgets/PictureBox.h"
#include "twipkit/tests/support/OneWidgetWindow.h"

namespace twipkit {
namespace {

constexpr int16_t kTwips = static_cast<int16_t>(ScaleUnit::kTwips);
constexpr int16_t kPixels = static_cast<int16_t>(ScaleUnit::kPixels);

// A white 40 x 30 pixel surface at (10, 10) on a black window.
class PictureBoxTest : public testing_support::OneWidgetTest<PictureBox> {
 protected:
  PictureBoxTest() : OneWidgetTest({0, 0, 3000, 3000}, RGB(0, 0, 0), {150, 150, 600, 450}) {
    box.Border(BorderStyle::kNone);
    box.AutoRedraw(true);
    box.BackColor(RGB(255, 255, 255));
  }
  Colour ImagePixel(int32_t x, int32_t y) { return PixelToColour(box.Image().Pixel(x, y)); }

  PictureBox& box = Widget();
};

TEST_F(PictureBoxTest, ScaleModeSwitchesTheUnitOfTheExtentsAndRoundTrips) {
  struct Case {
    int16_t mode;
    float width, height;
  } cases[] = {{kPixels, 40, 30}, {kTwips, 600, 450}, {kPixels, 40, 30}, {kTwips, 600, 450}};
  for (const auto& c : cases) {
    box.ScaleMode(c.mode);
    EXPECT_EQ(box.ScaleMode(), c.mode);
    EXPECT_FLOAT_EQ(box.ScaleWidth(), c.width);
    EXPECT_FLOAT_EQ(box.ScaleHeight(), c.height);
  }
}

TEST_F(PictureBoxTest, TheDefaultBorderTakesFromTheClientArea) {
  box.Border(BorderStyle::kDefault);
  EXPECT_FLOAT_EQ(box.ScaleWidth(), 600 - 60);
  box.ScaleMode(kPixels);
  EXPECT_FLOAT_EQ(box.ScaleHeight(), 30 - 4);
  EXPECT_EQ(box.Image().Width(), 36);
}

TEST_F(PictureBoxTest, LinesAndBoxesDrawInTheCurrentUnit) {
  box.ForeColor(RGB(255, 0, 0));
  box.Line(0, 0, 150, 0);  // twips: pixels 0..9 of row 0, end point left out
  box.ScaleMode(kPixels);
  box.Line(2, 5, 5, 8, RGB(0, 0, 255), LineShape::kFilledBox);
  EXPECT_EQ(ImagePixel(9, 0), RGB(255, 0, 0));
  EXPECT_EQ(ImagePixel(10, 0), RGB(255, 255, 255));
  EXPECT_EQ(ImagePixel(2, 5), RGB(0, 0, 255));
  EXPECT_EQ(ImagePixel(5, 8), RGB(0, 0, 255));  // both corners included
  EXPECT_EQ(ImagePixel(6, 8), RGB(255, 255, 255));
  // The window shows the image at the surface's place.
  EXPECT_EQ(At(10 + 3, 10 + 6), RGB(0, 0, 255));
  EXPECT_EQ(At(9, 9), RGB(0, 0, 0));
}

TEST_F(PictureBoxTest, PersistentImageSurvivesRepaintsAndGrowth) {
  box.ScaleMode(kPixels);
  box.Line(0, 0, 3, 3, RGB(0, 128, 0), LineShape::kFilledBox);
  Render();
  box.Refresh();
  Render();
  EXPECT_EQ(At(11, 11), RGB(0, 128, 0));
  box.Width(900);
  EXPECT_EQ(ImagePixel(1, 1), RGB(0, 128, 0));
  EXPECT_EQ(ImagePixel(50, 1), RGB(255, 255, 255));  // new area in the background
}

TEST_F(PictureBoxTest, WithoutAutoRedrawAResizeErasesTheDrawing) {
  box.AutoRedraw(false);
  box.ScaleMode(kPixels);
  box.Line(0, 0, 3, 3, RGB(0, 128, 0), LineShape::kFilledBox);
  box.Width(900);
  EXPECT_EQ(ImagePixel(1, 1), RGB(255, 255, 255));
}

TEST_F(PictureBoxTest, BackColorClearsToItAndThePictureStaysUnderneath) {
  PixelBuffer red(2, 2, ColourToPixel(RGB(255, 0, 0)));
  box.Picture(Picture(red));
  box.ScaleMode(kPixels);
  box.Line(10, 10, 12, 12, RGB(0, 0, 0), LineShape::kFilledBox);
  box.BackColor(RGB(0, 255, 255));
  EXPECT_EQ(ImagePixel(1, 1), RGB(255, 0, 0));
  EXPECT_EQ(ImagePixel(11, 11), RGB(0, 255, 255));
}

TEST_F(PictureBoxTest, ExtremeCoordinatesAreClippedNotFatal) {
  // A line from far outside to far outside still crosses the surface where it should.
  box.Line(-1e30f, -1e30f, 1e30f, 1e30f, RGB(255, 0, 0));
  EXPECT_EQ(ImagePixel(5, 5), RGB(255, 0, 0));
  EXPECT_EQ(ImagePixel(6, 5), RGB(255, 255, 255));
  // A NaN coordinate counts as 0: this box is the corner pixel alone.
  box.Line(std::nanf(""), 0, 0, 0, RGB(0, 0, 255), LineShape::kFilledBox);
  EXPECT_EQ(ImagePixel(0, 0), RGB(0, 0, 255));
  EXPECT_EQ(ImagePixel(1, 0), RGB(255, 255, 255));
  // Absurd geometry is stored as written and painted as far as the window reaches.
  box.Move(0, 0, -100, 1e9f);
  EXPECT_EQ(box.Width(), -100.0f);
  EXPECT_EQ(box.Height(), 1e9f);
  EXPECT_EQ(box.Image().Width(), 0);
  EXPECT_EQ(At(5, 5), RGB(0, 0, 0));  // nothing of a negative width shows
}

}  // namespace
}  // namespace twipkit
