// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/host/runtime/PointerDispatcher.h"
#include "twipkit/host/widgets/Label.h"
#include "twipkit/host/widgets/PictureBox.h"
#include "twipkit/host/widgets/Shape.h"
#include "twipkit/host/widgets/Window.h"

namespace twipkit {
namespace {

// Records every pointer event that reaches the widgets it watches.
class Recorder {
 public:
  void Watch(Widget& widget) {
    const std::string name = widget.Name();
    widget.MouseDown.Connect(
        [this, name](int16_t& b, int16_t&, float& x, float& y) { Add("down " + name, b, x, y); });
    widget.MouseUp.Connect(
        [this, name](int16_t& b, int16_t&, float& x, float& y) { Add("up " + name, b, x, y); });
    widget.MouseMove.Connect(
        [this, name](int16_t& b, int16_t&, float& x, float& y) { Add("move " + name, b, x, y); });
    widget.Click.Connect([this, name] { events.push_back("click " + name); });
  }
  std::vector<std::string> events;
  float lastX = 0.0f;
  float lastY = 0.0f;
  int16_t lastButton = 0;

 private:
  void Add(const std::string& what, int16_t b, float x, float y) {
    events.push_back(what);
    lastButton = b;
    lastX = x;
    lastY = y;
  }
};

// A window 300 x 300 px with a surface at (100, 100) px holding a label, and windowless
// labels placed so that the stacking rules decide who is hit.
class LayersWindow : public Window {
 public:
  LayersWindow() : Window("Layers") {
    Move(0, 0, 4500, 4500);
    below = &Add<Label>("Below");  // windowless, created first but under the surface
    below->Move(1200, 1200, 1500, 1500);
    surface = &Add<PictureBox>("Surface");
    surface->Border(BorderStyle::kNone);
    surface->Move(1500, 1500, 1500, 1500);
    inside = &surface->Add<Label>("Inside");
    inside->Move(0, 0, 750, 750);
    inside->Transparent(true);
    shape = &surface->Add<Shape>("Shape");
    shape->Move(0, 0, 1500, 1500);
    front = &Add<Label>("Front");
    front->Move(3000, 0, 600, 600);
    back = &Add<Label>("Back");
    back->Move(3000, 0, 600, 600);
    back->ZOrder(1);
    // Windowless, created after the surface and even brought to the front: still under it.
    over = &Add<Label>("Over");
    over->Move(2400, 2400, 1200, 1200);
    over->ZOrder(0);
  }
  Label* below;
  Label* over;
  PictureBox* surface;
  Label* inside;
  Shape* shape;
  Label* front;
  Label* back;
};

class PointerDispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = &env.Open<LayersWindow>();
    for (Widget* w : std::vector<Widget*>{window->below, window->surface, window->inside,
                                          window->front, window->back}) {
      recorder.Watch(*w);
    }
  }
  Widget* HitAt(float x, float y) { return PointerDispatcher::HitTest(*window, x, y); }

  HeadlessHost env;
  LayersWindow* window = nullptr;
  Recorder recorder;
};

TEST_F(PointerDispatcherTest, FrontmostWidgetUnderThePointerIsHit) {
  struct Case {
    float x, y;
    std::string expected;
  } cases[] = {
      {1300, 1300, "Below"},    // only the windowless label is there
      {1600, 1600, "Inside"},   // transparent label inside the surface still takes the press
      {2400, 2400, "Surface"},  // the shape over the surface never takes it
      {2600, 2000, "Surface"},  // windowed surface lies over the earlier windowless label
      {2800, 2800, "Surface"},  // and over a later windowless one brought to the front
      {3300, 3300, "Over"},     // beside the surface the later label is hit
      {3100, 100, "Front"},     // ZOrder 1 sent the later label behind
      {100, 4000, "Layers"},    // nothing there: the window itself
  };
  for (const auto& c : cases) {
    const Widget* hit = HitAt(c.x, c.y);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Name(), c.expected) << c.x << "," << c.y;
  }
}

TEST_F(PointerDispatcherTest, APressThroughTheDispatcherReachesTheWindowedChildInFront) {
  recorder.Watch(*window->over);
  env.MoveToTwips(*window, 2800, 2800);
  recorder.events.clear();
  env.Press();
  env.Release();
  EXPECT_EQ(recorder.events,
            (std::vector<std::string>{"down Surface", "up Surface", "click Surface"}));
}

TEST_F(PointerDispatcherTest, HiddenWidgetsAreNotHit) {
  window->inside->Visible(false);
  EXPECT_EQ(HitAt(1600, 1600)->Name(), "Surface");
  window->surface->Visible(false);
  EXPECT_EQ(HitAt(1600, 1600)->Name(), "Below");
}

TEST_F(PointerDispatcherTest, CaptureSendsMovesAndReleaseToThePressedWidgetAndClicksOnlyOnIt) {
  env.MoveToTwips(*window, 1300, 1300);
  recorder.events.clear();
  env.Press();
  env.MoveToTwips(*window, 3100, 100);  // over another label: it hears nothing
  env.MoveToTwips(*window, 4000, 4000);
  env.Release();
  EXPECT_EQ(recorder.events,
            (std::vector<std::string>{"down Below", "move Below", "move Below", "up Below"}));
  // Coordinates stay relative to the pressed widget even outside it.
  EXPECT_FLOAT_EQ(recorder.lastX, 2800);
  EXPECT_FLOAT_EQ(recorder.lastY, 2800);

  recorder.events.clear();
  env.MoveToTwips(*window, 1300, 1300);
  env.Press();
  env.Release();
  EXPECT_EQ(recorder.events,
            (std::vector<std::string>{"move Below", "down Below", "up Below", "click Below"}));
}

TEST_F(PointerDispatcherTest, MovesCarryTheHeldButtonsAndBecomeFreeAfterRelease) {
  env.MoveToTwips(*window, 1300, 1300);
  env.Press(button::kRight);
  env.MoveToTwips(*window, 1400, 1400);
  EXPECT_EQ(recorder.lastButton, button::kRight);
  env.Release(button::kRight);
  recorder.events.clear();
  env.MoveToTwips(*window, 1600, 1600);
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"move Inside"}));
  EXPECT_EQ(recorder.lastButton, 0);
  // No click for the secondary button.
  recorder.events.clear();
  env.Press(button::kRight);
  env.Release(button::kRight);
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"down Inside", "up Inside"}));
}

// A platform that learns of releases it never heard hands them over: each held button among
// them is released on the pressed widget where the pointer was last given, and nothing else
// hears of it.
TEST_F(PointerDispatcherTest, ReleasesNeverHeardReachThePressedWidgetWhereThePointerWasLast) {
  PointerDispatcher& pointer = env.Host().Pointer();
  env.MoveToTwips(*window, 1300, 1300);
  env.Press(button::kLeft);
  env.Press(button::kRight);
  env.MoveToTwips(*window, 3100, 100);
  recorder.events.clear();
  pointer.ReleaseUnheard(button::kLeft | button::kMiddle, 0);
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"up Below"}));
  EXPECT_EQ(recorder.lastButton, button::kLeft);
  EXPECT_FLOAT_EQ(recorder.lastX, 3100 - 1200);
  EXPECT_FLOAT_EQ(recorder.lastY, 100 - 1200);
  EXPECT_EQ(pointer.Held(), button::kRight);
  EXPECT_NE(pointer.Captured(), nullptr);
  pointer.ReleaseUnheard(button::kRight, 0);
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"up Below", "up Below"}));
  EXPECT_EQ(pointer.Held(), 0);
  EXPECT_EQ(pointer.Captured(), nullptr);
}

TEST_F(PointerDispatcherTest, CoordinatesAreInTheContainersScaleUnit) {
  env.MoveToTwips(*window, 1500 + 300, 1500 + 150);
  EXPECT_FLOAT_EQ(recorder.lastX, 300);
  EXPECT_FLOAT_EQ(recorder.lastY, 150);
  window->surface->ScaleMode(static_cast<int16_t>(ScaleUnit::kPixels));
  env.MoveToTwips(*window, 1500 + 300, 1500 + 150);
  EXPECT_FLOAT_EQ(recorder.lastX, 20);
  EXPECT_FLOAT_EQ(recorder.lastY, 10);
}

TEST_F(PointerDispatcherTest, UnloadingThePressedWidgetInItsHandlerIsSafe) {
  window->front->MouseDown.Connect(
      [this](int16_t&, int16_t&, float&, float&) { window->Remove(*window->front); });
  env.MoveToTwips(*window, 3100, 100);
  env.Press();
  env.MoveToTwips(*window, 3200, 200);
  env.Release();
  EXPECT_EQ(window->Find("Front"), nullptr);
  EXPECT_EQ(HitAt(3100, 100)->Name(), "Back");
}

}  // namespace
}  // namespace twipkit
