// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/host/widgets/Label.h"
#include "twipkit/host/widgets/PictureBox.h"
#include "twipkit/host/widgets/Shape.h"
#include "twipkit/host/widgets/Window.h"

namespace twipkit {
namespace {

class ShapeWindow : public Window {
 public:
  ShapeWindow() : Window("Shapes") {
    Move(0, 0, 1500, 1500);
    BackColor(RGB(255, 255, 255));
    Label& dark = Add<Label>("Dark");  // a dark stripe under the left half of the shape
    dark.BackColor(RGB(0, 0, 0));
    dark.Move(0, 0, 300, 1500);
    shape = &Add<Shape>("Bar");
    shape->Move(0, 150, 600, 300);  // 40 x 20 pixels at (0, 10)
    shape->BorderColor(RGB(0, 255, 0));
    shape->FillColor(RGB(255, 192, 128));
    shape->FillStyle(FillStyle::kSolid);
    shape->DrawMode(draw_mode::kNotMaskPen);
  }
  Shape* shape;
};

TEST(ShapeTest, DrawModeEightPaintsNotPenAndScreen) {
  HeadlessHost env;
  ShapeWindow& window = env.Open<ShapeWindow>();
  const PixelBuffer& frame = env.Render(window);
  // Dark under the bar turns light and light turns dark.
  struct Case {
    int32_t x, y;
    Colour shown;
  } cases[] = {
      {10, 15, RGB(255, 255, 255)},  // fill over the dark stripe
      {30, 15, RGB(0, 63, 127)},     // fill over the white window
      {10, 10, RGB(255, 255, 255)},  // green top edge over dark
      {39, 15, RGB(255, 0, 255)},    // green right edge over white
      {30, 5, RGB(255, 255, 255)},   // outside: untouched
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PixelToColour(frame.Pixel(c.x, c.y)), c.shown) << c.x << "," << c.y;
  }
}

TEST(ShapeTest, CopyPenModePaintsTheColoursThemselves) {
  HeadlessHost env;
  ShapeWindow& window = env.Open<ShapeWindow>();
  window.shape->DrawMode(draw_mode::kCopyPen);
  const PixelBuffer& frame = env.Render(window);
  EXPECT_EQ(PixelToColour(frame.Pixel(10, 15)), RGB(255, 192, 128));
  EXPECT_EQ(PixelToColour(frame.Pixel(10, 10)), RGB(0, 255, 0));
}

}  // namespace
}  // namespace twipkit

namespace twipkit {
namespace {

TEST(ShapeTest, ThinShapesApplyTheirRasterModeOncePerPixel) {
  struct Case {
    float width, height;
  } cases[] = {{600, 15}, {600, 30}, {15, 300}, {30, 300}, {15, 15}};
  for (const auto& c : cases) {
    HeadlessHost env;
    ShapeWindow& window = env.Open<ShapeWindow>();
    window.shape->FillStyle(FillStyle::kTransparent);
    window.shape->Move(450, 150, c.width, c.height);  // over the white window only
    const PixelBuffer& frame = env.Render(window);
    // NOT(green AND white) is magenta; applied twice it would come back white.
    EXPECT_EQ(PixelToColour(frame.Pixel(30, 10)), RGB(255, 0, 255)) << c.width << "x" << c.height;
  }
}

}  // namespace
}  // namespace twipkit
