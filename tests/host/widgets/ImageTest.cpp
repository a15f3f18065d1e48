// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "twipkit/assets/Assets.h"
#include "twipkit/host/widgets/Image.h"
#include "twipkit/tests/support/OneWidgetWindow.h"

namespace twipkit {
namespace {

// A 2 x 2 picture: red, transparent / blue, green.
Picture Quad() {
  PixelBuffer pixels(2, 2);
  pixels.SetPixel(0, 0, 0xFFFF0000u);
  pixels.SetPixel(1, 0, 0x00000000u);
  pixels.SetPixel(0, 1, 0xFF0000FFu);
  pixels.SetPixel(1, 1, 0xFF00FF00u);
  return Picture(std::move(pixels));
}

// A 600 x 300 image (40 x 20 pixels) at (10, 10) on white.
class ImageTest : public testing_support::OneWidgetTest<Image> {
 protected:
  ImageTest() : OneWidgetTest({0, 0, 1500, 1500}, RGB(255, 255, 255), {150, 150, 600, 300}) {}
  Image& image = Widget();
};

TEST_F(ImageTest, UnstretchedTakesThePicturesNaturalSize) {
  image.Picture(Picture::FromBytes(assets::ThumbVerticalIcon()));
  EXPECT_FLOAT_EQ(image.Width(), 480);  // the icon's 32 x 32 image
  EXPECT_FLOAT_EQ(image.Height(), 480);
  image.Stretch(true);
  image.Move(150, 150, 900, 150);
  EXPECT_FLOAT_EQ(image.Width(), 900);
  image.Stretch(false);  // back to the natural size
  EXPECT_FLOAT_EQ(image.Width(), 480);
  EXPECT_FLOAT_EQ(image.Height(), 480);
  EXPECT_FLOAT_EQ(image.Left(), 150);
}

TEST_F(ImageTest, PaintsThePictureOverWhatLiesBeneath) {
  image.Picture(Quad());
  EXPECT_EQ(At(10, 10), RGB(255, 0, 0));
  EXPECT_EQ(At(11, 10), RGB(255, 255, 255));  // transparent: the window shows through
  EXPECT_EQ(At(11, 11), RGB(0, 255, 0));
  EXPECT_EQ(At(12, 10), RGB(255, 255, 255));  // outside the 2 x 2 picture
}

TEST_F(ImageTest, StretchedFillsItsBounds) {
  image.Stretch(true);
  image.Picture(Quad());
  EXPECT_FLOAT_EQ(image.Width(), 600);  // assignment keeps a stretched image's size
  // 40 x 20 pixels: each source pixel covers a 20 x 10 block.
  EXPECT_EQ(At(10 + 19, 10 + 9), RGB(255, 0, 0));
  EXPECT_EQ(At(10 + 5, 10 + 15), RGB(0, 0, 255));
  EXPECT_EQ(At(10 + 39, 10 + 19), RGB(0, 255, 0));
  EXPECT_EQ(At(10 + 30, 10 + 5), RGB(255, 255, 255));
}

TEST_F(ImageTest, NoPictureKeepsTheSizeAndPaintsNothing) {
  image.Picture(Picture());
  image.Stretch(false);
  EXPECT_FLOAT_EQ(image.Width(), 600);
  EXPECT_EQ(At(12, 12), RGB(255, 255, 255));
}

}  // namespace
}  // namespace twipkit
