/*
 * Renders one label in a small window and checks its sizing, background and text colour; geometry
 * is given in twips but read back in pixels, 15 twips to each.
 */
#include <gtest/gtest.h>

#include "host/Font.h"
#include "host/Label.h"
#include "tests/support/OneWidgetWindow.h"

namespace twipkit {
namespace {

// Black on white, at (10, 10) on a green window.
class LabelTest : public testing_support::OneWidgetTest<Label> {
 protected:
  LabelTest() : OneWidgetTest({0, 0, 3000, 1500}, RGB(0, 128, 0), {150, 150, 1500, 300}) {
    label.BackColor(RGB(255, 255, 255));
    label.ForeColor(RGB(0, 0, 0));
  }
  Label& label = Widget();
};

TEST_F(LabelTest, AutoSizeFitsTheCaptionOnLinesOf195Twips) {
  label.AutoSize(true);
  label.Caption("Essai10");
  EXPECT_FLOAT_EQ(label.Height(), 195);
  EXPECT_FLOAT_EQ(label.Width(), 15.0f * static_cast<float>(Font::Default().TextWidth("Essai10")));
  const float oneLine = label.Width();
  label.Caption("Essai10 and more");
  EXPECT_GT(label.Width(), oneLine);
  label.Caption("two\nlines");
  EXPECT_FLOAT_EQ(label.Height(), 390);
  EXPECT_FLOAT_EQ(label.Left(), 150);  // sizing keeps the place
}

TEST_F(LabelTest, OpaqueLabelsPaintTheirBackgroundAndTransparentOnesShowWhatIsBeneath) {
  // With no caption, no glyph can cover the sampled pixel, which lies inside the label's 10 to 110
  // by 10 to 30 pixels.
  label.Caption("");
  EXPECT_EQ(At(50, 15), RGB(255, 255, 255));
  label.Transparent(true);
  EXPECT_EQ(At(50, 15), RGB(0, 128, 0));
}

TEST_F(LabelTest, CaptionIsDrawnInTheForegroundColour) {
  label.Caption("MMMM");
  int32_t dark = 0;
  const PixelBuffer& frame = Render();
  // The 13 rows are one 195-twip line from the label's top; the mask counts a pixel as dark when
  // its three colour channels are all below 64.
  for (int32_t y = 10; y < 23; ++y) {
    for (int32_t x = 10; x < 60; ++x) dark += (frame.Pixel(x, y) & 0x00C0C0C0u) == 0 ? 1 : 0;
  }
  EXPECT_GT(dark, 20);
}

}  // namespace
}  // namespace twipkit
