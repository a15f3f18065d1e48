// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "twipkit/app/Gallery.h"
#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/host/values/Colour.h"
#include "twipkit/host/widgets/IntervalTimer.h"
#include "twipkit/host/widgets/Label.h"
#include "twipkit/host/widgets/PictureBox.h"

namespace twipkit {
namespace {

struct Geometry {
  const char* name;
  float left, top, width, height;
};

constexpr Geometry kControls[] = {
    {"CTL1", 120, 120, 6780, 5205},
    {"ControlVScrollBar1", 7140, 120, 405, 3600},
    {"ControlHScrollBar1", 7140, 4845, 4200, 480},
};

std::string ValueText(int16_t value) { return "Value " + std::to_string(value); }

class GalleryTest : public ::testing::Test {
 protected:
  GalleryTest() : gallery(env.Open<Gallery>()) {}

  // Points at a part of the window, dx and dy twips into it.
  void AimAt(const Widget& part, float dx, float dy) {
    float x = 0;
    float y = 0;
    part.ClientOriginInWindow(x, y);
    env.MoveToTwips(gallery, x + dx, y + dy);
  }
  void AimAtMiddle(const Widget& part) { AimAt(part, part.Width() / 2, part.Height() / 2); }
  void Hold(const Widget& part, int64_t milliseconds) {
    AimAtMiddle(part);
    env.Press();
    env.Advance(milliseconds);
    env.Release();
  }
  const Widget& PartOf(const Widget& control, const char* name) { return *control.Find(name); }

  // The bar's label after every Change the bar raised, and the value it raised.
  struct Shown {
    int16_t value;
    std::string caption;
  };
  template <typename Bar>
  std::vector<Shown>& Watch(Bar& bar, const Label& label) {
    bar.Change.Connect([this, &label](int16_t& value) {
      shown.push_back({value, label.Caption()});
    });
    return shown;
  }

  // The window's pixels inside the container, left of its bar.
  std::vector<uint32_t> ContentPixels() {
    const PixelBuffer& frame = env.Render(gallery);
    std::vector<uint32_t> pixels;
    for (int32_t y = 8; y < 8 + 347; ++y) {
      for (int32_t x = 8; x < 8 + 420; ++x) pixels.push_back(frame.Pixel(x, y));
    }
    return pixels;
  }

  HeadlessHost env;
  Gallery& gallery;
  std::vector<Shown> shown;
};

TEST_F(GalleryTest, WindowAndControlsStandWhereTheyBelong) {
  EXPECT_FLOAT_EQ(gallery.Width(), 11460);
  EXPECT_FLOAT_EQ(gallery.Height(), 5445);
  EXPECT_TRUE(gallery.Caption().starts_with("twipkit gallery"));
  std::vector<std::string> order;
  for (const auto& child : gallery.Children()) order.push_back(child->Name());
  EXPECT_EQ(order, (std::vector<std::string>{"CTL1", "ControlVScrollBar1", "LblVValue",
                                             "ControlHScrollBar1", "LblHValue"}));
  for (const auto& control : kControls) {
    SCOPED_TRACE(control.name);
    const Widget& widget = *gallery.Find(control.name);
    EXPECT_FLOAT_EQ(widget.Left(), control.left);
    EXPECT_FLOAT_EQ(widget.Top(), control.top);
    EXPECT_FLOAT_EQ(widget.Width(), control.width);
    EXPECT_FLOAT_EQ(widget.Height(), control.height);
  }
  // Each value stands beside its bar: right of the vertical one, above the horizontal one.
  EXPECT_FLOAT_EQ(gallery.LblVValue.Left(), 7680);
  EXPECT_FLOAT_EQ(gallery.LblVValue.Top(), 120);
  EXPECT_FLOAT_EQ(gallery.LblHValue.Left(), 7140);
  EXPECT_FLOAT_EQ(gallery.LblHValue.Top(), 4500);
}

// The content is the container's worked example: 55 one-line labels make it 10725 high in
// a container 5205 high, so the bar shows, with Max 10725.
TEST_F(GalleryTest, TheContainerHoldsNumberedLinesTallerThanItself) {
  ASSERT_EQ(gallery.CTL1.ContainedControls(), (std::vector<Widget*>{&gallery.PictLines}));
  const PictureBox& lines = gallery.PictLines;
  EXPECT_FLOAT_EQ(lines.Left(), 0);
  EXPECT_FLOAT_EQ(lines.Top(), 0);
  EXPECT_FLOAT_EQ(lines.Width(), 6305);
  EXPECT_FLOAT_EQ(lines.Height(), 10725);
  ASSERT_EQ(lines.Children().size(), 55u);
  for (int32_t i = 1; i <= 55; ++i) {
    SCOPED_TRACE(i);
    const auto& line = *lines.Children()[static_cast<size_t>(i - 1)];
    EXPECT_EQ(static_cast<const Label&>(line).Caption(), "Line " + std::to_string(i) + " of 55");
    EXPECT_FLOAT_EQ(line.Top(), static_cast<float>(i - 1) * 195);
  }
  const auto& bar = *gallery.CTL1.FindAs<ControlVScrollBar>("VScrollBar");
  EXPECT_TRUE(bar.Visible());
  EXPECT_EQ(bar.Max(), 10725.0f);
}

TEST_F(GalleryTest, LoadStartsBothBarsAtZeroShowsItAndRunsTheHorizontalTimer) {
  EXPECT_EQ(gallery.ControlVScrollBar1.Value(), 0);
  EXPECT_EQ(gallery.ControlHScrollBar1.Value(), 0);
  EXPECT_EQ(gallery.ControlVScrollBar1.Max(), 100.0f);
  EXPECT_EQ(gallery.ControlHScrollBar1.Max(), 100.0f);
  EXPECT_EQ(gallery.LblVValue.Caption(), "Value 0");
  EXPECT_EQ(gallery.LblHValue.Caption(), "Value 0");
  const auto& timer = *gallery.ControlHScrollBar1.FindAs<IntervalTimer>("Timer1");
  EXPECT_TRUE(timer.Enabled());
  EXPECT_EQ(timer.Interval(), 1);
}

// The horizontal bar's timer and the container bar's run at 1 ms from the start, but with
// no arrow box held their ticks have nothing to do: the idle window asks for no wake. Each
// box held asks for its ticks, and its bar steps as it is held.
TEST_F(GalleryTest, TheIdleWindowWakesForNoTimerAndAHeldArrowBoxForItsSteps) {
  const auto wakes = [this] { return env.Host().Timers().NextWake().has_value(); };
  const auto& ctlBar = *gallery.CTL1.FindAs<ControlVScrollBar>("VScrollBar");
  struct Case {
    const Widget* bar;
    const char* incBox;
  };
  const Case cases[] = {{&gallery.ControlHScrollBar1, "PictDroite"},
                        {&gallery.ControlVScrollBar1, "PictBas"},
                        {&ctlBar, "PictBas"}};
  env.Advance(100);
  EXPECT_FALSE(wakes());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bar->Name());
    AimAtMiddle(PartOf(*c.bar, c.incBox));
    env.Press();
    EXPECT_TRUE(wakes());
    env.Advance(100);
    EXPECT_TRUE(wakes());
    env.Release();
    env.Advance(1);
    EXPECT_FALSE(wakes());
  }
  EXPECT_GT(gallery.ControlHScrollBar1.Value(), 0);
  EXPECT_GT(gallery.ControlVScrollBar1.Value(), 0);
  EXPECT_GT(ctlBar.Value(), 0);
}

// Presses on the track, a drag and held arrow boxes, through the host: after every Change
// the label beside the bar already shows the value raised.
TEST_F(GalleryTest, EachValueLabelShowsItsBarsValueAsItChanges) {
  struct Case {
    const char* bar;
    const char* decBox;
    const char* incBox;
    const Label* label;
    bool vertical;
  };
  const Case cases[] = {
      {"ControlVScrollBar1", "PictHaut", "PictBas", &gallery.LblVValue, true},
      {"ControlHScrollBar1", "PictGauche", "PictDroite", &gallery.LblHValue, false},
  };
  Watch(gallery.ControlVScrollBar1, gallery.LblVValue);
  Watch(gallery.ControlHScrollBar1, gallery.LblHValue);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bar);
    shown.clear();
    const Widget& bar = *gallery.Find(c.bar);
    const Widget& track = PartOf(bar, "PictImg");
    // Beside the thumb at the start, in the middle of the track, then a few steps on.
    AimAtMiddle(track);
    env.Press();
    for (int32_t step = 1; step <= 4; ++step) {
      const float along = 20.0f * static_cast<float>(step);
      AimAt(track, track.Width() / 2 + (c.vertical ? 0 : along),
            track.Height() / 2 + (c.vertical ? along : 0));
    }
    env.Release();
    Hold(PartOf(bar, c.incBox), 1000);
    EXPECT_EQ(c.label->Caption(), "Value 100");
    Hold(PartOf(bar, c.decBox), 1000);
    EXPECT_EQ(c.label->Caption(), "Value 0");
    ASSERT_GT(shown.size(), 10u);
    for (const Shown& s : shown) EXPECT_EQ(s.caption, ValueText(s.value));
  }
}

// The container's bar pressed at the far end scrolls the lines out of the container
// entirely; pressed at the start, it brings them back as they were loaded.
TEST_F(GalleryTest, TheContainersBarScrollsTheLines) {
  const auto& bar = *gallery.CTL1.FindAs<ControlVScrollBar>("VScrollBar");
  const Widget& track = PartOf(bar, "PictImg");
  const std::vector<uint32_t> loaded = ContentPixels();
  AimAtMiddle(track);
  env.Press();
  env.Release();
  EXPECT_EQ(gallery.PictLines.Top(), -static_cast<float>(bar.Value()));
  EXPECT_NE(ContentPixels(), loaded);
  AimAt(track, track.Width() / 2, track.Height() - 30);
  env.Press();
  env.Release();
  EXPECT_EQ(bar.Value(), 10725);
  const std::vector<uint32_t> scrolledOut = ContentPixels();
  const uint32_t window = ColourToPixel(SystemColour(system_colour::kWindow));
  EXPECT_EQ(std::count(scrolledOut.begin(), scrolledOut.end(), window),
            static_cast<std::ptrdiff_t>(scrolledOut.size()));
  AimAt(track, track.Width() / 2, 30);
  env.Press();
  env.Release();
  EXPECT_EQ(bar.Value(), 0);
  EXPECT_EQ(ContentPixels(), loaded);
}

}  // namespace
}  // namespace twipkit
