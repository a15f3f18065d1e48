// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "twipkit/controls/containers/CTL.h"
#include "twipkit/controls/scrollbars/plain/ControlVScrollBar.h"
#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/host/values/Colour.h"
#include "twipkit/host/values/DeviceScale.h"
#include "twipkit/host/values/ScreenTypes.h"
#include "twipkit/host/widgets/IntervalTimer.h"
#include "twipkit/host/widgets/Label.h"
#include "twipkit/host/widgets/PictureBox.h"
#include "twipkit/host/widgets/Window.h"
#include "twipkit/tests/support/Geometry.h"

namespace twipkit {
namespace {

using testing_support::Box;
using testing_support::ExpectGeometry;

// The container's design size, and where the owner first puts what it places inside: away
// from the corner, so that the layout is seen to move it.
constexpr float kWidth = 6780.0f;
constexpr float kHeight = 5205.0f;
constexpr Box kPlacedAt = {300.0f, 200.0f, 5970.0f, 10725.0f};

// A window holding one container that the test fills, and then sizes, which runs its
// Resize.
class ContainerWindow : public Window {
 public:
  ContainerWindow() : Window("Window"), container(Add<CTL>("CTL1")) { Move(0, 0, 9000, 7000); }
  CTL& container;
};

// The container on a headless host, what a test puts inside it, and its bar's parts.
class ContainerHarness {
 public:
  // At a desktop scale the screen has that many device pixels to each logical one of the
  // usual 1920 x 1080.
  explicit ContainerHarness(DeviceScale scale = {})
      : env(scale.DeviceSize(1920), scale.DeviceSize(1080), scale),
        window(env.Open<ContainerWindow>()) {}

  PictureBox& Contain(const std::string& name, float height = kPlacedAt.height) {
    PictureBox& control = window.container.AddContained<PictureBox>(name);
    control.Move(kPlacedAt.left, kPlacedAt.top, kPlacedAt.width, height);
    return control;
  }
  void SizeContainer(float width = kWidth, float height = kHeight) {
    window.container.Move(120, 120, width, height);
  }

  ControlVScrollBar& Bar() { return *window.container.FindAs<ControlVScrollBar>("VScrollBar"); }
  Label& Thumb() { return *Bar().FindAs<Label>("ImgCurseur"); }
  // The bar's Change as the bar raises it, with a value of the test's choosing.
  void Scroll(int16_t value) { Bar().Change.Raise(value); }

  // Points at the bar's track, along twips from its start, in the middle across.
  void AimAtTrack(float along) {
    const auto& track = *Bar().FindAs<PictureBox>("PictImg");
    float x = 0;
    float y = 0;
    track.ClientOriginInWindow(x, y);
    env.MoveToTwips(window, x + track.Width() / 2, y + along);
  }

  // How far one increment step moves the thumb, which is the bar's Large: the bar is sent
  // to its start, and its increment box pressed and let go once. The box's handlers are
  // raised directly, so this also measures a hidden bar.
  float OneStep() {
    Bar().Value(0);
    auto& box = *Bar().FindAs<PictureBox>("PictBas");
    int16_t button = button::kLeft;
    int16_t shift = 0;
    float x = 0;
    float y = 0;
    box.MouseDown.Raise(button, shift, x, y);
    box.MouseUp.Raise(button, shift, x, y);
    return Thumb().Top();
  }

  HeadlessHost env;
  ContainerWindow& window;
};

class CTLTest : public ::testing::Test, public ContainerHarness {};

TEST_F(CTLTest, ChildBarStandsAtItsDesignPlaceOnAWindowBackground) {
  const CTL& container = window.container;
  ASSERT_EQ(container.Children().size(), 1u);
  EXPECT_EQ(container.Children()[0].get(), &Bar());
  EXPECT_EQ(container.BackColor(), SystemColour(system_colour::kWindow));
  ExpectGeometry(Bar(), {6210, 180, 375, 4440});
  EXPECT_TRUE(Bar().Visible());
}

TEST_F(CTLTest, TallContentShowsTheBarAndGivesItTheContentsRange) {
  PictureBox& content = Contain("Content");
  SizeContainer();
  EXPECT_TRUE(Bar().Visible());
  ExpectGeometry(Bar(), {6405, 0, 375, 4805});
  ExpectGeometry(content, {0, 0, 6305, 10725});
  EXPECT_EQ(Bar().Min(), 0.0f);
  EXPECT_EQ(Bar().Max(), 10725.0f);
  // Enabled: its repeat timer ticks at 1 ms while no box is held.
  const auto& timer = *Bar().FindAs<IntervalTimer>("TimerRep");
  EXPECT_TRUE(timer.Enabled());
  EXPECT_EQ(timer.Interval(), 1);
  // 4805 / 10725 * 200 = 89.6
  EXPECT_EQ(OneStep(), 90.0f);
}

// The container is first laid out 6000 high for the tall content (Max 10725, a step of
// 5600 / 10725 * 200 = 104.4 twips); then the content is made short and the container
// sized back to its design size.
TEST_F(CTLTest, ContentNoTallerThanTheContainerHidesTheBarAndLeavesItsRange) {
  struct Case {
    const char* what;
    float height;
  };
  for (const Case c : {Case{"shorter", 5000.0f}, Case{"exactly as tall", kHeight}}) {
    SCOPED_TRACE(c.what);
    ContainerHarness fixture;
    PictureBox& content = fixture.Contain("Content");
    fixture.SizeContainer(kWidth, 6000);
    content.Height(c.height);
    fixture.SizeContainer();
    EXPECT_FALSE(fixture.Bar().Visible());
    ExpectGeometry(content, {0, 0, kWidth, c.height});
    ExpectGeometry(fixture.Bar(), {6405, 0, 375, 4805});
    EXPECT_EQ(fixture.Bar().Max(), 10725.0f);
    EXPECT_EQ(fixture.OneStep(), 104.0f);
  }
}

TEST_F(CTLTest, ChangeMovesTheContentToMinusTheValue) {
  PictureBox& content = Contain("Content");
  SizeContainer();
  Scroll(1000);
  ExpectGeometry(content, {0, -1000, 6305, 10725});
  Scroll(400);
  ExpectGeometry(content, {0, -400, 6305, 10725});
  Scroll(0);
  EXPECT_EQ(content.Top(), 0.0f);
}

// Dragging the bar through the host: after every Change the content stands at minus the
// bar's value. At a desktop scale the values are the same, and the pointer is held in the
// device pixels of the same logical rectangle.
struct DragCase {
  const char* scale;
  ScreenRect clip;  // device pixels
};

class CTLDragTest : public ::testing::TestWithParam<DragCase> {};

INSTANTIATE_TEST_SUITE_P(Scales, CTLDragTest,
                         ::testing::Values(DragCase{"1", {1095, 367, 1120, 602}},
                                           DragCase{"2", {2190, 734, 2240, 1204}}),
                         [](const auto& scaleInfo) {
                           return std::string("Scale") + scaleInfo.param.scale;
                         });

TEST_P(CTLDragTest, DraggingTheBarScrollsTheContentWithIt) {
  ContainerHarness h(DeviceScale::Named(GetParam().scale).value());
  PictureBox& content = h.Contain("Content");
  h.SizeContainer();
  int32_t changes = 0;
  h.Bar().Change.Connect([&](int16_t& value) {
    EXPECT_EQ(content.Top(), -static_cast<float>(value));
    ++changes;
  });
  // The track is 3905 long and the thumb 405: a press at the middle centres the thumb at
  // 1750, half of the 3500 it travels.
  h.AimAtTrack(1952.5f);
  h.env.Press();
  EXPECT_EQ(h.Bar().Value(), 5362);  // 5362.5, to the even
  // The drag takes hold 350 twips into the thumb; each move stays near the thumb.
  for (float along = 2100.0f; along <= 3800.0f; along += 100.0f) h.AimAtTrack(along);
  EXPECT_EQ(h.env.Platform().Clip(), GetParam().clip);
  h.env.Release();
  EXPECT_EQ(changes, 19);
  EXPECT_EQ(h.Bar().Value(), 10572);  // 3450 * 10725 / 3500 = 10571.8
  EXPECT_EQ(content.Top(), -10572.0f);
  EXPECT_EQ(h.env.Platform().Clip(), h.env.Platform().Desktop());
}

TEST_F(CTLTest, ResizeWhileScrolledPutsTheContentBackAndLeavesTheThumb) {
  PictureBox& content = Contain("Content");
  SizeContainer();
  AimAtTrack(1952.5f);
  env.Press();
  env.Release();
  ASSERT_EQ(content.Top(), -5362.0f);
  const float thumb = Thumb().Top();
  SizeContainer(kWidth + 300, kHeight);
  ExpectGeometry(content, {0, 0, 6605, 10725});
  EXPECT_EQ(Thumb().Top(), thumb);
  EXPECT_EQ(Bar().Value(), 5362);
  // The next Change applies the bar's whole value again, from the top.
  Scroll(Bar().Value());
  EXPECT_EQ(content.Top(), -5362.0f);
}

TEST_F(CTLTest, TwoContainedControlsAreStackedAndScrolledTheLastOneDeciding) {
  struct Case {
    const char* what;
    float first, last;
    bool barVisible;
    float width;
  };
  const Case cases[] = {
      {"last tall", 3000, 8000, true, 6305},
      {"last short", 8000, 3000, false, kWidth},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ContainerHarness fixture;
    PictureBox& first = fixture.Contain("First", c.first);
    PictureBox& last = fixture.Contain("Last", c.last);
    fixture.SizeContainer();
    EXPECT_EQ(fixture.Bar().Visible(), c.barVisible);
    ExpectGeometry(first, {0, 0, c.width, c.first});
    ExpectGeometry(last, {0, 0, c.width, c.last});
    EXPECT_EQ(fixture.Bar().Max(), c.barVisible ? c.last : 0.0f);
    fixture.Scroll(700);
    EXPECT_EQ(first.Top(), -700.0f);
    EXPECT_EQ(last.Top(), -700.0f);
    EXPECT_EQ(first.Left(), 0.0f);
    EXPECT_EQ(last.Left(), 0.0f);
  }
}

// With nothing inside, the bar keeps the visibility it had and its range stays empty, so
// no step is computed from it: Large is still its first, 0, and a step leaves the thumb
// where it was.
TEST_F(CTLTest, NothingInsideKeepsTheBarAsItWasAndItsStepUncomputed) {
  for (const bool visible : {true, false}) {
    SCOPED_TRACE(visible ? "visible" : "hidden");
    ContainerHarness fixture;
    fixture.Bar().Visible(visible);
    fixture.SizeContainer();
    EXPECT_EQ(fixture.Bar().Visible(), visible);
    ExpectGeometry(fixture.Bar(), {6405, 0, 375, 4805});
    EXPECT_EQ(fixture.Bar().Max(), 0.0f);
    EXPECT_EQ(fixture.Bar().Min(), 0.0f);
    EXPECT_EQ(fixture.OneStep(), 0.0f);
  }
}

// The bar's Max and value are 16 bits: a content taller than 32767 twips gives the bar
// Max 32767, and the content scrolls up by at most that much.
TEST_F(CTLTest, ContentTallerThanSixteenBitsScrollsAsFarAsTheLargestValue) {
  PictureBox& content = Contain("Content", 40000);
  SizeContainer();
  EXPECT_TRUE(Bar().Visible());
  EXPECT_EQ(Bar().Max(), 32767.0f);
  EXPECT_EQ(OneStep(), 29.0f);  // 4805 / 32767 * 200 = 29.3
  // A press in the far end zone of the track gives exactly Max.
  AimAtTrack(3850);
  env.Press();
  env.Release();
  EXPECT_EQ(Bar().Value(), 32767);
  ExpectGeometry(content, {0, -32767, 6305, 40000});
}

// The wheel over the content is the bar's: a notch toward the user is a click on its
// increment box, and the content follows the bar's Change. With the bar hidden it passes.
TEST(CTLWheelTest, TheWheelOverTheContentStepsTheBarAsItsArrowBoxes) {
  const auto afterSteps = [](bool byWheel, float contentHeight) {
    ContainerHarness h;
    PictureBox& content = h.Contain("Content", contentHeight);
    h.SizeContainer();
    for (int i = 0; i < 3; ++i) {
      if (byWheel) {
        float x = 0;
        float y = 0;
        content.ClientOriginInWindow(x, y);
        h.env.MoveToTwips(h.window, x + 1000, y + 1000);
        h.env.Wheel(-1);
      } else {
        auto& box = *h.Bar().FindAs<PictureBox>("PictBas");
        float x = 0;
        float y = 0;
        box.ClientOriginInWindow(x, y);
        h.env.MoveToTwips(h.window, x + box.Width() / 2, y + box.Height() / 2);
        h.env.Press();
        h.env.Release();
      }
    }
    return std::to_string(h.Bar().Value()) + " " + std::to_string(content.Top());
  };
  const std::string byClicks = afterSteps(false, kPlacedAt.height);
  EXPECT_EQ(afterSteps(true, kPlacedAt.height), byClicks);
  EXPECT_NE(byClicks, "0 0.000000") << "the steps scrolled the content";
  // Content that fits shows no bar, and the wheel scrolls nothing.
  EXPECT_EQ(afterSteps(true, 5000.0f), "0 0.000000");
}

}  // namespace
}  // namespace twipkit
