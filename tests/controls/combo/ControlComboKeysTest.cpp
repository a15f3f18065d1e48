// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "twipkit/controls/combo/ControlCombo.h"
#include "twipkit/controls/scrollbars/ScrollTrack.h"
#include "twipkit/host/values/Keys.h"
#include "twipkit/host/widgets/IntervalTimer.h"
#include "twipkit/tests/support/ComboHarness.h"

// The keyboard and the wheel on the combo against the pointer actions they stand for: the
// same sequence run once with the pointer and once with keys and the wheel leaves the combo
// in the same state, with the same picks, after every action.
namespace twipkit {
namespace {

using combotest::ComboHarness;
using combotest::kPitch;

// Far from the combo, inside the window.
constexpr int32_t kAwayX = 400;
constexpr int32_t kAwayY = 300;

enum class Act { kToggle, kNext, kPrevious, kPick, kClose, kWheelToward, kWheelAway };

class ControlComboKeysTest : public ::testing::Test {
 protected:
  // What a user sees of the combo and what its owner reads.
  static std::string State(ComboHarness& h) {
    return std::string(h.Panel().Visible() ? "open" : "closed") + " height " +
           std::to_string(h.combo().Height()) + " highlight " +
           std::to_string(h.Highlight().Top()) + " item " +
           std::to_string(h.combo().ListGetIndex()) + " bar " + std::to_string(h.Bar().Value()) +
           " text '" + h.Field().Text() + "' picks " + std::to_string(h.window.clicks);
  }
  static int32_t HighlightedRow(ComboHarness& h) {
    return static_cast<int32_t>(h.Highlight().Top() / kPitch) + 1;
  }
  // A press on the open panel's scroll bar track where a value of it lies, as a user aims:
  // the ends a pixel inside the track.
  static void PressBarAt(ComboHarness& h, int32_t value) {
    const Widget& track = *h.Bar().Find("PictImg");
    const Widget& thumb = *h.Bar().Find("ImgCurseur");
    const float along = ScrollTrack::PositionOfValue(value, 0, static_cast<int64_t>(h.Bar().Max()),
                                                     track.Height(), thumb.Height());
    h.ClickAt(track, 135.0f, std::clamp(along, 15.0f, track.Height() - 15.0f));
  }
  // The pointer moves the highlight to the next row, or past the last one scrolls the bar by
  // a press on its track.
  static void StepByPointer(ComboHarness& h, int32_t rows) {
    const int32_t row = HighlightedRow(h) + rows;
    if (row < 1 || row > 10) {
      PressBarAt(h, h.Bar().Value() + rows);
    } else {
      h.HoverPanel((static_cast<float>(row) - 0.5f) * kPitch);
    }
  }
  static void ByPointer(ComboHarness& h, Act act) {
    switch (act) {
      case Act::kToggle:
      case Act::kClose:
        return h.ClickButton();
      case Act::kNext:
        return StepByPointer(h, 1);
      case Act::kPrevious:
        return StepByPointer(h, -1);
      case Act::kPick:
        return h.PickRow(HighlightedRow(h));
      case Act::kWheelToward:
        return PressBarAt(h, h.Bar().Value() + 1);
      case Act::kWheelAway:
        return PressBarAt(h, h.Bar().Value() - 1);
    }
  }
  static void ByKeys(ComboHarness& h, Act act) {
    switch (act) {
      case Act::kToggle:
        return h.env.Keys("alt+down");
      case Act::kClose:
        return h.env.Keys("escape");
      case Act::kNext:
        return h.env.Keys("down");
      case Act::kPrevious:
        return h.env.Keys("up");
      case Act::kPick:
        return h.env.Keys("enter");
      case Act::kWheelToward:
      case Act::kWheelAway:
        // Over the panel's bar, where the pointer moves no highlight.
        h.AimAt(*h.Bar().Find("PictImg"), 135.0f, 600.0f);
        return h.env.Wheel(act == Act::kWheelAway ? 1.0f : -1.0f);
    }
  }
  template <typename Drive>
  static std::vector<std::string> Run(int32_t items, const std::vector<Act>& acts, Drive drive) {
    ComboHarness h;
    h.Fill(items);
    std::vector<std::string> trace;
    for (const Act act : acts) {
      drive(h, act);
      trace.push_back(State(h));
    }
    return trace;
  }
};

TEST_F(ControlComboKeysTest, KeysAndTheWheelDoWhatTheirPointerActionsDo) {
  using enum Act;
  // Open, down the rows and past the last one, which scrolls the list, up again past the
  // first, a pick; open again, scroll by the wheel both ways, close without a pick.
  std::vector<Act> acts = {kToggle};
  for (int i = 0; i < 11; ++i) acts.push_back(kNext);
  for (int i = 0; i < 11; ++i) acts.push_back(kPrevious);
  acts.insert(acts.end(), {kNext, kNext, kPick, kToggle, kWheelToward, kWheelToward, kWheelAway,
                           kNext, kClose, kToggle, kPick});
  const auto byPointer = Run(12, acts, ByPointer);
  const auto byKeys = Run(12, acts, ByKeys);
  EXPECT_EQ(byKeys, byPointer);
}

// The pick of the demonstration: Alt+Down, Down, Enter raises ClickLabel once, with the item
// a click on that row gives, and the text field shows it.
TEST_F(ControlComboKeysTest, AKeyboardPickRaisesClickLabelOnceWithTheClicksItem) {
  ComboHarness h;
  h.Fill(11);
  std::vector<int16_t> picked;
  h.combo().ClickLabel.Connect([&] { picked.push_back(h.combo().ListGetIndex()); });
  h.env.Keys("alt+down down enter");
  EXPECT_EQ(picked, (std::vector<int16_t>{2}));
  EXPECT_EQ(h.Field().Text(), " Essai1");
  EXPECT_FALSE(h.Panel().Visible());
  h.ClickButton();
  h.PickRow(2);
  EXPECT_EQ(picked, (std::vector<int16_t>{2, 2}));
  // F4 opens and closes as Alt+Down does; closed, Enter and Escape are the text field's.
  h.env.Keys("f4");
  EXPECT_TRUE(h.Panel().Visible());
  h.env.Keys("f4 enter escape");
  EXPECT_FALSE(h.Panel().Visible());
  EXPECT_EQ(picked.size(), 2u);
  // Locked, Enter picks nothing, as a click picks nothing.
  h.combo().Locked(-1);
  h.env.Keys("alt+down enter");
  EXPECT_TRUE(h.Panel().Visible());
  EXPECT_EQ(picked.size(), 2u);
}

TEST_F(ControlComboKeysTest, ATypedCharacterHighlightsTheNextItemStartingWithIt) {
  ComboHarness h;
  for (const char* item : {"Apple", "banana", "Avocado", "Cherry", "apricot"}) {
    h.combo().AddItem(item);
  }
  for (int i = 6; i <= 12; ++i) h.combo().AddItem("Item" + std::to_string(i));
  h.combo().AddItem("Zest");
  h.env.Keys("alt+down");
  struct Case {
    const char* typed;
    int16_t item;
    int32_t bar;
  } cases[] = {
      {"a", 3, 0},                // after Apple, the next starting with a or A
      {"A", 5, 0},  {"a", 1, 0},  // round to the first again
      {"z", 13, 3},               // below the rows: scrolled in at the bottom
      {"b", 2, 1},                // above them: scrolled in at the top
      {"q", 2, 1},                // no item starts with it: nothing moves
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    h.env.Type(c.typed);
    EXPECT_EQ(h.combo().ListGetIndex(), c.item);
    EXPECT_EQ(h.Bar().Value(), c.bar);
  }
  // The open list took the typing; the text field followed the highlighted row as the list
  // scrolled, as it does under the pointer, before the highlight moved to banana.
  EXPECT_EQ(h.Field().Text(), " Item11");
  h.env.Keys("escape");
  h.env.Type("x");
  EXPECT_EQ(h.Field().Text(), "x Item11") << "closed, typing goes to the text field";
}

// The wheel over any part of the open panel, its bar too, scrolls the list by an item a
// notch; over the closed combo it does nothing.
TEST_F(ControlComboKeysTest, TheWheelScrollsTheOpenListAnItemANotch) {
  ComboHarness h;
  h.Fill(15);
  h.AimAt(h.Field(), 300.0f, 100.0f);
  h.env.Wheel(-1);
  EXPECT_EQ(h.Bar().Value(), 0);
  h.ClickButton();
  h.HoverPanel(300.0f);
  h.env.Wheel(-2);
  EXPECT_EQ(h.Bar().Value(), 2);
  EXPECT_EQ(h.Row(1)->Caption(), "Essai2");
  h.AimAt(*h.Bar().Find("PictImg"), 135.0f, 600.0f);
  h.env.Wheel(-10);
  EXPECT_EQ(h.Bar().Value(), 5);  // held at Max, 15 items less 10 rows
  h.env.Wheel(1);
  EXPECT_EQ(h.Bar().Value(), 4);
  EXPECT_EQ(h.Row(1)->Caption(), "Essai4");
  EXPECT_EQ(h.Field().Text(), " Essai5") << "the text field follows the highlighted row";
}

// A panel the keyboard opened waits for the keyboard while the pointer is away, and closes
// when the focus leaves the combo; one the pointer opened closes a second after it leaves.
TEST_F(ControlComboKeysTest, APanelTheKeyboardOpenedStaysOpenUntilTheFocusLeaves) {
  ComboHarness h;
  h.Fill(11);
  // A close armed by the pointer before does not reach the panel the keyboard opens.
  h.ClickButton();
  h.env.MoveToWindow(h.window, kAwayX, kAwayY);
  h.env.Advance(20);
  ASSERT_TRUE(h.Child<IntervalTimer>("TimerOff").Enabled());
  h.ClickButton();
  h.env.MoveToWindow(h.window, kAwayX, kAwayY);
  h.env.Keys("alt+down");
  h.env.Advance(3000);
  EXPECT_TRUE(h.Panel().Visible());
  h.env.Keys("down");
  EXPECT_EQ(h.combo().ListGetIndex(), 2);
  h.env.Host().Focus().SetFocus(nullptr);
  EXPECT_FALSE(h.Panel().Visible());
  EXPECT_FLOAT_EQ(h.combo().Height(), combotest::kComboHeight);
  // Opened by the pointer, the same panel closes by itself once the pointer is away.
  h.ClickButton();
  h.env.MoveToWindow(h.window, kAwayX, kAwayY);
  h.env.Advance(1100);
  EXPECT_FALSE(h.Panel().Visible());
}

}  // namespace
}  // namespace twipkit
