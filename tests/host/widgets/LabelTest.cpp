// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

#include "twipkit/host/pixels/Font.h"
#include "twipkit/host/values/DeviceScale.h"
#include "twipkit/host/widgets/Label.h"
#include "twipkit/tests/support/OneWidgetWindow.h"

namespace twipkit {
namespace {

// Red on white, at (10, 10) on a green window.
class LabelTest : public testing_support::OneWidgetTest<Label> {
 protected:
  LabelTest() : OneWidgetTest({0, 0, 3000, 1500}, RGB(0, 128, 0), {150, 150, 1500, 300}) {
    label.BackColor(RGB(255, 255, 255));
    label.ForeColor(RGB(255, 0, 0));
  }
  Label& label = Widget();
};

TEST_F(LabelTest, AutoSizeFitsTheCaptionOnLinesOf195Twips) {
  label.AutoSize(true);
  label.Caption("Essai10");
  EXPECT_FLOAT_EQ(label.Height(), 195);
  // As wide as the text, in whole pixels of 15 twips.
  EXPECT_GT(label.Width(), 300);
  EXPECT_LT(label.Width(), 1200);
  EXPECT_EQ(std::fmod(label.Width(), 15.0f), 0.0f);
  const float oneLine = label.Width();
  label.Caption("Essai10 and more");
  EXPECT_GT(label.Width(), oneLine);
  label.Caption("two\nlines");
  EXPECT_FLOAT_EQ(label.Height(), 390);
  EXPECT_FLOAT_EQ(label.Left(), 150);  // sizing keeps the place
}

TEST_F(LabelTest, OpaqueLabelsPaintTheirBackgroundAndTransparentOnesShowWhatIsBeneath) {
  label.Caption("");
  EXPECT_EQ(At(50, 15), RGB(255, 255, 255));
  label.Transparent(true);
  EXPECT_EQ(At(50, 15), RGB(0, 128, 0));
}

TEST_F(LabelTest, CaptionIsDrawnInTheForegroundColour) {
  label.Caption("MMMM");
  int32_t red = 0;
  const PixelBuffer& frame = Render();
  for (int32_t y = 10; y < 23; ++y) {
    for (int32_t x = 10; x < 60; ++x) {
      const uint32_t pixel = frame.Pixel(x, y);
      // Red over white, antialiased: red stays full while green and blue fall.
      red += ((pixel >> 16) & 0xFFu) == 0xFFu && (pixel & 0xFFu) < 0x60u ? 1 : 0;
    }
  }
  EXPECT_GT(red, 20);
}

// A label keeps its caption's lines laid out: after every change, one drawn frame after frame
// shows what a new label given the same caption, colours and place shows.
TEST_F(LabelTest, ALabelDrawnAfterEveryChangeShowsWhatANewLabelShows) {
  using Change = std::function<void(Label&)>;
  const struct {
    const char* what;
    Change change;
  } changes[] = {
      {"a caption", [](Label& shown) { shown.Caption("Essai1"); }},
      {"another caption", [](Label& shown) { shown.Caption("Essai2"); }},
      {"two lines", [](Label& shown) { shown.Caption("Essai\nTwo"); }},
      {"the same caption", [](Label& shown) { shown.Caption("Essai\nTwo"); }},
      {"another colour", [](Label& shown) { shown.ForeColor(RGB(0, 0, 255)); }},
      {"moved", [](Label& shown) { shown.Move(300, 450, 900, 390); }},
      {"sized to one line", [](Label& shown) { shown.Caption("One"); }},
  };
  const auto open = [](HeadlessHost& host) -> testing_support::OneWidgetWindow<Label>& {
    return host.Open<testing_support::OneWidgetWindow<Label>>(
        testing_support::Placement{0, 0, 3000, 1500}, RGB(0, 128, 0),
        testing_support::Placement{150, 150, 1500, 300});
  };
  for (size_t step = 0; step < std::size(changes); ++step) {
    SCOPED_TRACE(changes[step].what);
    changes[step].change(label);
    HeadlessHost once;
    auto& fresh = open(once);
    fresh.widget.Caption(label.Caption());
    fresh.widget.BackColor(label.BackColor());
    fresh.widget.ForeColor(label.ForeColor());
    fresh.widget.Move(label.Left(), label.Top(), label.Width(), label.Height());
    EXPECT_EQ(Render().Pixels(), once.Render(fresh).Pixels());
  }
}

// At scale 2 the caption is drawn on the device's own pixels: some blocks of 2 x 2 device
// pixels in it are not one colour, which the scale-1 picture scaled up never has, while its
// ink stays on the logical pixels the scale-1 caption inks, give or take one.
TEST(LabelScaleTest, AtScale2TheCaptionIsDrawnOnTheDevicesOwnPixels) {
  const uint32_t white = ColourToPixel(RGB(255, 255, 255));
  const auto picture = [](HeadlessHost& env) {
    auto& window = env.Open<testing_support::OneWidgetWindow<Label>>(
        testing_support::Placement{0, 0, 3000, 1500}, RGB(255, 255, 255),
        testing_support::Placement{150, 150, 1500, 300}, [](Label& label) {
          label.Caption("Essai10 Wavy");
          label.BackColor(RGB(255, 255, 255));
          label.ForeColor(RGB(0, 0, 0));
        });
    return testing_support::CheckedFrame(env, window);
  };
  HeadlessHost atOne;
  const PixelBuffer logical = picture(atOne);
  const DeviceScale scale = DeviceScale::Named("2").value();
  HeadlessHost atTwo(1920, 1080, scale);
  const PixelBuffer device = picture(atTwo);
  ASSERT_EQ(device.Width(), 2 * logical.Width());
  ASSERT_EQ(device.Height(), 2 * logical.Height());
  const auto inkedNear = [&](int32_t x, int32_t y) {
    for (int32_t dy = -1; dy <= 1; ++dy) {
      for (int32_t dx = -1; dx <= 1; ++dx) {
        if (logical.Pixel(x + dx, y + dy) != white) return true;
      }
    }
    return false;
  };
  int32_t split = 0;
  int32_t stray = 0;
  for (int32_t y = 0; y < logical.Height(); ++y) {
    for (int32_t x = 0; x < logical.Width(); ++x) {
      const uint32_t block[] = {device.Pixel(2 * x, 2 * y), device.Pixel(2 * x + 1, 2 * y),
                                device.Pixel(2 * x, 2 * y + 1), device.Pixel(2 * x + 1, 2 * y + 1)};
      const bool flat = std::all_of(std::begin(block), std::end(block),
                                    [&](uint32_t pixel) { return pixel == block[0]; });
      const bool inked = std::any_of(std::begin(block), std::end(block),
                                     [&](uint32_t pixel) { return pixel != white; });
      split += flat ? 0 : 1;
      stray += inked && !inkedNear(x, y) ? 1 : 0;
    }
  }
  EXPECT_GT(split, 40);
  EXPECT_EQ(stray, 0);
}

}  // namespace
}  // namespace twipkit
