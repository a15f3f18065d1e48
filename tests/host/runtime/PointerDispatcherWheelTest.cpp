// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/host/widgets/CompositeControl.h"
#include "twipkit/host/widgets/Label.h"
#include "twipkit/host/widgets/PictureBox.h"
#include "twipkit/host/widgets/Window.h"

// The wheel through the dispatcher: containers of the widget under the pointer may take it
// first, outermost first; then it goes up from that widget until one uses it.
namespace twipkit {
namespace {

using Log = std::vector<std::string>;

// A widget of kind Base that logs what the wheel offers it and uses what it is told to.
template <typename Base>
class Wheeled : public Base {
 public:
  Wheeled(std::string name, Log& log) : Base(std::move(name)), log_(log) {}

  bool WheelTurned(int32_t notches) override {
    log_.push_back(this->Name() + " turned " + std::to_string(notches));
    return usesTurns;
  }
  bool WheelOverPart(Widget& part, int32_t notches) override {
    log_.push_back(this->Name() + " over " + part.Name() + " " + std::to_string(notches));
    if (onOffer) onOffer();
    return takesOverParts;
  }

  bool usesTurns = false;
  bool takesOverParts = false;
  std::function<void()> onOffer;

 private:
  Log& log_;
};

// A control at (0, 0), 200 x 200 px, holding a pane that holds a row label; beside it a
// label of the window's own.
class WheelWindow : public Window {
 public:
  WheelWindow()
      : Window("Window"),
        control(Add<Wheeled<CompositeControl>>("Control", log)),
        pane(control.Add<Wheeled<PictureBox>>("Pane", log)),
        row(pane.Add<Label>("Row")),
        aside(Add<Label>("Aside")) {
    Move(0, 0, 6000, 4500);
    control.Move(0, 0, 3000, 3000);
    pane.Border(BorderStyle::kNone);
    pane.Move(0, 0, 3000, 3000);
    row.Move(0, 0, 3000, 300);
    aside.Move(4500, 0, 600, 600);
  }

  Log log;
  Wheeled<CompositeControl>& control;
  Wheeled<PictureBox>& pane;
  Label& row;
  Label& aside;
};

class PointerDispatcherWheelTest : public ::testing::Test {
 protected:
  PointerDispatcherWheelTest() : window(env.Open<WheelWindow>()) {}
  Log Turn(float x, float y, float notches) {
    window.log.clear();
    env.MoveToTwips(window, x, y);
    env.Wheel(notches);
    return window.log;
  }

  HeadlessHost env;
  WheelWindow& window;
};

TEST_F(PointerDispatcherWheelTest, TheWidgetUnderThePointerAndItsContainersAreOfferedItInOrder) {
  // Nobody uses it: every container is offered it over the row, then it goes up.
  EXPECT_EQ(Turn(150, 150, 1),
            (Log{"Control over Row 1", "Pane over Row 1", "Pane turned 1", "Control turned 1"}));
  window.pane.usesTurns = true;
  EXPECT_EQ(Turn(150, 150, -2), (Log{"Control over Row -2", "Pane over Row -2", "Pane turned -2"}));
  // Over the pane itself it is the pane's part no longer, only its container's.
  EXPECT_EQ(Turn(1500, 1500, 1), (Log{"Control over Pane 1", "Pane turned 1"}));
  window.control.takesOverParts = true;
  EXPECT_EQ(Turn(150, 150, 3), (Log{"Control over Row 3"}));
  EXPECT_TRUE(Turn(4600, 100, 1).empty());  // beside the control: nothing of it hears
}

TEST_F(PointerDispatcherWheelTest, PartsOfANotchWaitUntilTheyMakeAWholeOne) {
  window.pane.usesTurns = true;
  EXPECT_TRUE(Turn(1500, 1500, 0.5f).empty());
  EXPECT_EQ(Turn(1500, 1500, 0.75f), (Log{"Control over Pane 1", "Pane turned 1"}));
  EXPECT_TRUE(Turn(1500, 1500, 0.5f).empty());   // 0.25 left over and 0.5 more
  EXPECT_TRUE(Turn(1500, 1500, -0.5f).empty());  // the other way: what was left is dropped
  EXPECT_EQ(Turn(1500, 1500, -0.5f), (Log{"Control over Pane -1", "Pane turned -1"}));
}

TEST_F(PointerDispatcherWheelTest, TheWheelGoesUnderThePointerWhileAnotherWidgetHoldsTheCapture) {
  window.pane.usesTurns = true;
  env.MoveToTwips(window, 4600, 100);
  env.Press();
  EXPECT_EQ(Turn(1500, 1500, 1), (Log{"Control over Pane 1", "Pane turned 1"}));
  env.Release();
}

// A handler may unload widgets while the wheel is on its way: those that have left the
// window are offered nothing more.
TEST_F(PointerDispatcherWheelTest, WidgetsUnloadedOnTheWayAreOfferedNothingMore) {
  window.pane.usesTurns = true;
  window.control.onOffer = [this] { window.control.Remove(window.pane); };
  EXPECT_EQ(Turn(150, 150, 1), (Log{"Control over Row 1"}));
}

}  // namespace
}  // namespace twipkit
