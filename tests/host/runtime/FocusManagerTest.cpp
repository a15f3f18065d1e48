#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "host/headless/HeadlessHost.h"
#include "host/runtime/FocusManager.h"
#include "host/widgets/CompositeControl.h"
#include "host/widgets/Label.h"
#include "host/widgets/PictureBox.h"
#include "host/widgets/TextBox.h"
#include "host/widgets/Window.h"

namespace twipkit {
namespace {

// Focusable boxes A, B (inside a surface) and D in creation order, with a label, a hidden
// box and a surface between them that never take the focus.
class TabWindow : public Window {
 public:
  TabWindow() : Window("Tabs") {
    Move(0, 0, 6000, 3000);
    Add<TextBox>("A").Move(0, 0, 1500, 285);
    Add<Label>("Caption").Move(0, 600, 1500, 195);
    PictureBox& panel = Add<PictureBox>("Panel");
    panel.Move(0, 1200, 3000, 900);
    panel.Add<TextBox>("B").Move(0, 0, 1500, 285);
    Add<TextBox>("Hidden").Visible(false);
    Add<TextBox>("D").Move(3000, 0, 1500, 285);
  }
};

// A control made of a surface and a label, and one that holds a text box among them.
class Gauge : public CompositeControl {
 public:
  explicit Gauge(std::string name) : CompositeControl(std::move(name)) {
    Add<PictureBox>("Face").Add<Label>("Caption");
  }
};
class Entry : public CompositeControl {
 public:
  explicit Entry(std::string name) : CompositeControl(std::move(name)) {
    Add<Gauge>("InnerGauge").Move(0, 0, 300, 300);
    Add<PictureBox>("Frame").Add<TextBox>("Field").Move(0, 0, 900, 285);
  }
};

TEST(FocusManagerTest, AControlTakesTheFocusItselfOnlyWhenNothingInsideItCan) {
  struct Controls : Window {
    Controls() : Window("Controls") {
      Move(0, 0, 6000, 3000);
      Add<Gauge>("Gauge").Move(0, 0, 600, 600);
      Add<Entry>("Entry").Move(0, 900, 3000, 900);
      Add<TextBox>("After").Move(3000, 0, 1500, 285);
    }
  };
  HeadlessHost env;
  env.Open<Controls>();
  FocusManager& focus = env.Host().Focus();
  // The entry itself is no stop: its text box and its own gauge are, in creation order.
  for (const char* name : {"Gauge", "InnerGauge", "Field", "After", "Gauge"}) {
    ASSERT_NE(focus.Focused(), nullptr);
    EXPECT_EQ(focus.Focused()->Name(), name);
    env.Key(Key::kTab);
  }
}

TEST(FocusManagerTest, TabAndShiftTabWalkTheFocusableWidgetsInCreationOrder) {
  HeadlessHost env;
  TabWindow& window = env.Open<TabWindow>();
  FocusManager& focus = env.Host().Focus();
  ASSERT_NE(focus.Focused(), nullptr);
  EXPECT_EQ(focus.Focused()->Name(), "A");  // the first one has it when the window opens
  struct Step {
    int16_t shift;
    const char* focused;
  } steps[] = {
      {0, "B"},
      {0, "D"},
      {0, "A"},                    // forwards, wrapping after the last
      {shift_state::kShift, "D"},  // backwards, wrapping before the first
      {shift_state::kShift, "B"},
      {shift_state::kShift, "A"},
  };
  for (const auto& step : steps) {
    env.Key(Key::kTab, step.shift);
    ASSERT_NE(focus.Focused(), nullptr);
    EXPECT_EQ(focus.Focused()->Name(), step.focused) << "shift " << step.shift;
  }
  // With Ctrl or Alt held, Tab is the focused widget's key, not a move.
  env.Key(Key::kTab, shift_state::kCtrl);
  EXPECT_EQ(focus.Focused()->Name(), "A");
  window.Find("Hidden")->Visible(true);  // shown again, it takes its place in the order
  env.Key(Key::kTab, shift_state::kShift);
  EXPECT_EQ(focus.Focused()->Name(), "D");
  env.Key(Key::kTab, shift_state::kShift);
  EXPECT_EQ(focus.Focused()->Name(), "Hidden");
}

TEST(FocusManagerTest, APressGivesTheFocusAndAnUnloadedWidgetLosesIt) {
  HeadlessHost env;
  TabWindow& window = env.Open<TabWindow>();
  env.MoveToTwips(window, 3100, 100);
  env.Press();
  env.Release();
  EXPECT_EQ(env.Host().Focus().Focused()->Name(), "D");
  window.Remove(*window.Find("D"));
  EXPECT_EQ(env.Host().Focus().Focused(), nullptr);
  env.Type("x");  // nowhere to go: harmless
}

}  // namespace
}  // namespace twipkit
