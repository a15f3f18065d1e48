// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/host/runtime/FocusManager.h"
#include "twipkit/host/widgets/CompositeControl.h"
#include "twipkit/host/widgets/Label.h"
#include "twipkit/host/widgets/PictureBox.h"
#include "twipkit/host/widgets/TextBox.h"
#include "twipkit/host/widgets/Window.h"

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

// A control holding a text box that logs the focus coming and going inside it and takes
// the keys and text it is told to take from the box.
class Field : public CompositeControl {
 public:
  Field(std::string name, std::vector<std::string>& log)
      : CompositeControl(std::move(name)), box(Add<TextBox>("Box")), log_(log) {
    box.Move(0, 0, 1500, 285);
  }
  bool PreviewKeyDown(Key key, int16_t shift) override {
    log_.push_back(Name() + " key " + std::to_string(static_cast<int>(key)) + "/" +
                   std::to_string(shift));
    return key == takenKey;
  }
  bool PreviewTextInput(std::string_view text) override {
    log_.push_back(Name() + " text " + std::string(text));
    return text == takenText;
  }
  void FocusWithinChanged(bool within) override {
    log_.push_back(Name() + (within ? " focus in" : " focus out"));
  }
  TextBox& box;
  Key takenKey = Key::kOther;
  std::string takenText;

 private:
  std::vector<std::string>& log_;
};

// An outer field holding an inner one, then a field of its own.
class Fields : public Window {
 public:
  Fields()
      : Window("Fields"),
        outer(Add<Field>("Outer", log)),
        inner(outer.Add<Field>("Inner", log)),
        other(Add<Field>("Other", log)) {
    Move(0, 0, 6000, 3000);
    outer.Move(0, 0, 3000, 1500);
    inner.Move(0, 600, 3000, 600);
    other.Move(3000, 0, 3000, 1500);
  }
  std::vector<std::string> log;
  Field& outer;
  Field& inner;
  Field& other;
};

TEST(FocusManagerTest, ContainersAreOfferedKeysAndTextOutermostFirstAndMayTakeThem) {
  HeadlessHost env;
  Fields& window = env.Open<Fields>();
  FocusManager& focus = env.Host().Focus();
  focus.SetFocus(&window.inner.box);
  window.log.clear();
  const std::string down = std::to_string(static_cast<int>(Key::kDown));
  env.Key(Key::kDown, shift_state::kAlt);
  EXPECT_EQ(window.log,
            (std::vector<std::string>{"Outer key " + down + "/4", "Inner key " + down + "/4"}));
  window.inner.takenText = "x";
  window.log.clear();
  env.Type("x");
  env.Type("y");
  EXPECT_EQ(window.log, (std::vector<std::string>{"Outer text x", "Inner text x", "Outer text y",
                                                  "Inner text y"}));
  EXPECT_EQ(window.inner.box.Text(), "y") << "the taken text never reached the box";
  window.outer.takenKey = Key::kBackspace;
  window.log.clear();
  env.Key(Key::kBackspace);
  EXPECT_EQ(window.log.size(), 1u) << "the outer field took it before the inner one heard";
  EXPECT_EQ(window.inner.box.Text(), "y");
  window.outer.takenKey = Key::kOther;
  env.Key(Key::kBackspace);
  EXPECT_EQ(window.inner.box.Text(), "");
}

TEST(FocusManagerTest, ContainersHearTheFocusComeAndGoFromOutsideThem) {
  HeadlessHost env;
  Fields& window = env.Open<Fields>();
  FocusManager& focus = env.Host().Focus();
  ASSERT_EQ(focus.Focused(), &window.outer.box);
  window.log.clear();
  focus.SetFocus(&window.inner.box);  // still inside the outer field: only the inner hears
  EXPECT_EQ(window.log, (std::vector<std::string>{"Inner focus in"}));
  window.log.clear();
  focus.SetFocus(&window.other.box);
  EXPECT_EQ(window.log,
            (std::vector<std::string>{"Inner focus out", "Outer focus out", "Other focus in"}));
  window.log.clear();
  focus.SetFocus(nullptr);
  EXPECT_EQ(window.log, (std::vector<std::string>{"Other focus out"}));
}

}  // namespace
}  // namespace twipkit
