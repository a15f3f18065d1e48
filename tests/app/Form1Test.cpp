// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "twipkit/app/Form1.h"
#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/host/widgets/Image.h"
#include "twipkit/host/widgets/PictureBox.h"
#include "twipkit/host/widgets/TextBox.h"

namespace twipkit {
namespace {

struct Geometry {
  const char* name;
  float left, top, width, height;
};

constexpr Geometry kChildren[] = {
    {"ControlCombo1", 4740, 960, 2340, 285},        {"Text3", 4740, 480, 2340, 285},
    {"ControlTextBox1", 300, 240, 3720, 3405},      {"ControlVScrollBarDR1", 8040, 120, 435, 4455},
    {"ControlHScrollBarDR1", 600, 4140, 6975, 435},
};

// Opens Form1 with the bars' Change events recorded from before Load runs.
class Form1Test : public ::testing::Test {
 protected:
  void SetUp() override {
    form = &env.Host().Create<Form1>();
    form->ControlVScrollBarDR1.Change.Connect([this](int32_t& v) { verticalChanges.push_back(v); });
    form->ControlHScrollBarDR1.Change.Connect(
        [this](int16_t& v) { horizontalChanges.push_back(v); });
    env.Host().Open(*form);
  }
  // Clicks (x, y) twips from a widget's client origin.
  void ClickAt(const Widget& widget, float x, float y) {
    float ox = 0;
    float oy = 0;
    widget.ClientOriginInWindow(ox, oy);
    env.MoveToTwips(*form, ox + x, oy + y);
    env.Press();
    env.Release();
  }
  // Clicks an arrow box of one of the window's bars in the middle. The box is looked up in
  // that bar: the combo's and the scrolled text box's own bars have boxes of the same names.
  void ClickCentre(const Widget& bar, const char* name) {
    const Widget& box = *bar.Find(name);
    ClickAt(box, box.Width() / 2, box.Height() / 2);
  }
  TextBox& Text1() { return *form->ControlTextBox1.FindAs<TextBox>("Text1"); }
  TextBox& ComboField() { return *form->ControlCombo1.FindAs<TextBox>("Text"); }
  void ClickInCombo(const char* name, float x, float y) {
    ClickAt(*form->ControlCombo1.Find(name), x, y);
  }
  void OpenCombo() { ClickInCombo("CmdSelect", 112, 135); }
  // Row 1 is the first of the open panel's ten, 210 twips apart.
  void PickComboRow(int row) {
    ClickInCombo("Label1", 600, static_cast<float>(row) * 210.0f - 105);
  }
  float ThumbOf(const Widget& bar, bool vertical) {
    const auto* thumb = bar.FindAs<Image>("ImgCurseur");
    return vertical ? thumb->Top() : thumb->Left();
  }

  HeadlessHost env;
  Form1* form = nullptr;
  std::vector<int32_t> verticalChanges;
  std::vector<int16_t> horizontalChanges;
};

TEST_F(Form1Test, WindowAndChildrenStandWhereTheyBelong) {
  EXPECT_FLOAT_EQ(form->Width(), 8550);
  EXPECT_FLOAT_EQ(form->Height(), 4860);
  EXPECT_FALSE(form->Caption().empty());
  EXPECT_EQ(env.Platform().WindowClientOrigin(*form),
            (ScreenPoint{(1920 - 570) / 2, (1080 - 324) / 2}));
  for (const auto& child : kChildren) {
    const Widget* widget = form->Find(child.name);
    ASSERT_NE(widget, nullptr) << child.name;
    EXPECT_EQ(widget->Parent(), form);
    EXPECT_FLOAT_EQ(widget->Left(), child.left) << child.name;
    EXPECT_FLOAT_EQ(widget->Top(), child.top) << child.name;
    EXPECT_FLOAT_EQ(widget->Width(), child.width) << child.name;
    EXPECT_FLOAT_EQ(widget->Height(), child.height) << child.name;
  }
  EXPECT_TRUE(form->Text3.Text().empty());
}

// The scrolled text box fills itself once, at its first sizing; the window sets nothing of it.
TEST_F(Form1Test, TheScrolledTextBoxHoldsTheEntriesOnce) {
  EXPECT_EQ(Text1().TextLength(), 692);
  EXPECT_TRUE(Text1().Text().starts_with("1\t2\t3\t"));
  EXPECT_TRUE(Text1().Text().ends_with("\t199\t200\t"));
  EXPECT_EQ(Text1().SelStart(), 0);
  EXPECT_EQ(Text1().FirstVisibleLine(), 0);
}

TEST_F(Form1Test, ChildrenAreCreatedInTabOrder) {
  std::vector<std::string> order;
  for (const auto& child : form->Children()) order.push_back(child->Name());
  EXPECT_EQ(order, (std::vector<std::string>{"ControlCombo1", "Text3", "ControlTextBox1",
                                             "ControlVScrollBarDR1", "ControlHScrollBarDR1"}));
}

TEST_F(Form1Test, TabWalksTheChildrenInTabOrder) {
  const FocusManager& focus = env.Host().Focus();
  // The child of the window that holds the focus, and the focused widget's own name.
  const auto where = [&]() -> std::string {
    const Widget* focused = focus.Focused();
    if (focused == nullptr) return "nothing";
    const Widget* child = focused;
    while (child->Parent() != form) child = child->Parent();
    return child->Name() + "/" + focused->Name();
  };
  // The combo is one stop, its text field; the text box is two, its text and its bar; the
  // bars take the focus themselves.
  const std::string forwards[] = {"ControlCombo1/Text",
                                  "Text3/Text3",
                                  "ControlTextBox1/Text1",
                                  "ControlTextBox1/ControlVScrollBarDR1",
                                  "ControlVScrollBarDR1/ControlVScrollBarDR1",
                                  "ControlHScrollBarDR1/ControlHScrollBarDR1",
                                  "ControlCombo1/Text"};
  for (const std::string& expected : forwards) {
    EXPECT_EQ(where(), expected);
    env.Key(Key::kTab);
  }
  env.Key(Key::kTab, shift_state::kShift);
  env.Key(Key::kTab, shift_state::kShift);
  EXPECT_EQ(where(), "ControlHScrollBarDR1/ControlHScrollBarDR1");
}

TEST_F(Form1Test, LoadSetsTheBarsRangesAndPlacesTheirThumbs) {
  EXPECT_EQ(form->ControlHScrollBarDR1.Max(), 1000.0f);
  EXPECT_EQ(form->ControlHScrollBarDR1.Min(), 100.0f);
  EXPECT_EQ(form->ControlVScrollBarDR1.Max(), 258.0f);
  EXPECT_EQ(form->ControlVScrollBarDR1.Min(), 0.0f);
  // Writing 0 presses the start of the horizontal track, which gives its Min.
  EXPECT_EQ(form->ControlHScrollBarDR1.Value(), 100);
  EXPECT_EQ(horizontalChanges, (std::vector<int16_t>{100}));
  EXPECT_EQ(form->ControlVScrollBarDR1.Value(), 0);
  EXPECT_TRUE(verticalChanges.empty());
}

TEST_F(Form1Test, StepsAreSeventyEightAndTheFractionalVerticalStep) {
  // The first click presses inside the start zone and snaps the stepping position to the
  // thumb's centre (240); the second moves the thumb by exactly one step from there.
  for (int click = 0; click < 2; ++click) {
    ClickCentre(form->ControlHScrollBarDR1, "PictDroite");
    ClickCentre(form->ControlVScrollBarDR1, "PictBas");
  }
  EXPECT_EQ(ThumbOf(form->ControlHScrollBarDR1, false), 78.0f);  // 77.5 went to the even 78
  EXPECT_EQ(form->ControlHScrollBarDR1.Value(), 113);            // 78 * 900 / 5595 + 100
  EXPECT_EQ(ThumbOf(form->ControlVScrollBarDR1, true), (240.0f + 172.67442f) - 240.0f);
  EXPECT_EQ(form->ControlVScrollBarDR1.Value(), 14);  // 172.67 * 258 / 3075 = 14.49
  EXPECT_EQ(verticalChanges, (std::vector<int32_t>{14}));
}

TEST_F(Form1Test, HoldingAnArrowBoxRepeatsAfterTheHundredMillisecondDelay) {
  Widget& box = *form->ControlVScrollBarDR1.Find("PictBas");
  float x = 0;
  float y = 0;
  box.ClientOriginInWindow(x, y);
  env.MoveToTwips(*form, x + 200, y + 200);
  env.Press();
  env.Advance(99);
  EXPECT_TRUE(verticalChanges.empty());
  env.Advance(1);
  EXPECT_EQ(verticalChanges, (std::vector<int32_t>{14}));
  env.Advance(1000);
  EXPECT_EQ(form->ControlVScrollBarDR1.Value(), 258);
  env.Release();
}

// With the pointer resting anywhere, outside the window or over any part of it, the combo's
// 1 ms watch included, the window has no tick to wake for once the first has looked.
TEST_F(Form1Test, ARestingPointerLeavesTheWindowNothingToWakeFor) {
  const Widget& button = *form->ControlCombo1.Find("CmdSelect");
  float x = 0;
  float y = 0;
  button.ClientOriginInWindow(x, y);
  struct Place {
    const char* where;
    float x, y;
  } places[] = {{"outside", -600, -600},
                {"over the combo's button", x + 112, y + 135},
                {"over the text", 1500, 1500},
                {"over a bar", 8250, 2000}};
  for (const Place& place : places) {
    SCOPED_TRACE(place.where);
    env.MoveToTwips(*form, place.x, place.y);
    env.Advance(20);
    EXPECT_EQ(env.Host().Timers().NextWake(), std::nullopt);
  }
}

TEST_F(Form1Test, ResizingTheWindowLeavesEveryChildInPlace) {
  for (const float scale : {1.5f, 0.5f}) {
    form->Move(0, 0, 8550 * scale, 4860 * scale);
    for (const auto& child : kChildren) {
      const Widget& widget = *form->Find(child.name);
      EXPECT_FLOAT_EQ(widget.Left(), child.left) << child.name;
      EXPECT_FLOAT_EQ(widget.Top(), child.top) << child.name;
      EXPECT_FLOAT_EQ(widget.Width(), child.width) << child.name;
      EXPECT_FLOAT_EQ(widget.Height(), child.height) << child.name;
    }
  }
  EXPECT_EQ(Text1().TextLength(), 692);
}

TEST_F(Form1Test, PressOnTheHorizontalTrackBesideTheThumbMovesItAtAnyHeight) {
  // The track runs from 1050 to 7125 across the window, 4140 to 4575 down; after Load the
  // thumb rests at its start.
  for (const float down : {4141.0f, 4200.0f, 4357.5f, 4560.0f}) {
    SCOPED_TRACE(down);
    form->ControlHScrollBarDR1.Value(0);
    horizontalChanges.clear();
    env.MoveToTwips(*form, 1050 + 3000, down);
    env.Press();
    env.Release();
    EXPECT_FLOAT_EQ(ThumbOf(form->ControlHScrollBarDR1, false), 2760.0f);
    EXPECT_EQ(horizontalChanges.size(), 1u);
  }
}

TEST_F(Form1Test, ALargeFirstDragMoveNeverHoldsTheCursor) {
  const ScreenRect desktop = env.Platform().Desktop();
  // A press on the vertical track, then one move of 250 pixels up before the release.
  env.MoveToWindow(*form, 550, 150);
  env.Press();
  env.MoveBy(0, -250);
  env.Release();
  // Along the track, buttonless, and then anywhere: the cursor goes where it is sent.
  env.MoveToWindow(*form, 550, 60);
  EXPECT_EQ(env.Platform().Clip(), desktop);
  env.MoveTo(1900, 1000);
  ScreenPoint pointer;
  env.Platform().GetCursorPos(pointer);
  EXPECT_EQ(pointer, (ScreenPoint{1900, 1000}));
}

TEST_F(Form1Test, LoadFillsTheComboAndShowsItsFirstItem) {
  ControlCombo& combo = form->ControlCombo1;
  EXPECT_EQ(combo.ListCount(), 11);
  EXPECT_EQ(ComboField().Text(), " Essai0");
  EXPECT_TRUE(form->Text3.Text().empty());
  EXPECT_FALSE(combo.Find("PictList")->Visible());
  EXPECT_FLOAT_EQ(combo.Height(), 285);
  const Widget& bar = *combo.Find("VScrollBar");
  EXPECT_TRUE(bar.Visible());
  EXPECT_EQ(dynamic_cast<const ControlVScrollBarDR&>(bar).Max(), 1.0f);
  const Colour buttonFace = SystemColour(system_colour::kButtonFace);
  for (const char* name : {"PictList", "PictText", "CmdSelect"}) {
    EXPECT_EQ(combo.FindAs<PictureBox>(name)->BackColor(), buttonFace) << name;
  }
  EXPECT_EQ(ComboField().BackColor(), buttonFace);
}

TEST_F(Form1Test, APickWritesTheItemsNumberIntoText3) {
  OpenCombo();
  PickComboRow(1);
  EXPECT_EQ(form->Text3.Text(), "1");
  // Scrolled by one with the bar's arrow box, the first row shows Essai1.
  OpenCombo();
  ClickInCombo("PictBas", 135, 200);
  PickComboRow(1);
  EXPECT_EQ(form->Text3.Text(), "2");
  OpenCombo();
  PickComboRow(10);
  EXPECT_EQ(form->Text3.Text(), "11");
  EXPECT_EQ(ComboField().Text(), " Essai10");
}

TEST_F(Form1Test, TheSameItemPickedTwiceIsWrittenTwiceAndTypingInText3LeavesTheComboAlone) {
  OpenCombo();
  PickComboRow(1);
  env.MoveToTwips(*form, 4740 + 1000, 480 + 140);
  env.Press();
  env.Release();
  env.Type("x");
  EXPECT_EQ(form->Text3.Text(), "1x");
  EXPECT_EQ(form->ControlCombo1.ListGetIndex(), 1);
  EXPECT_EQ(ComboField().Text(), " Essai0");
  OpenCombo();
  PickComboRow(1);
  EXPECT_EQ(form->Text3.Text(), "1");
}

// The demonstration's keyboard pick: from Text3, Tab goes round to the combo, Alt+Down opens
// it, Down highlights Essai1, Enter picks it and its number lands in Text3, as a click does.
TEST_F(Form1Test, TabAltDownDownEnterWritesThePickedNumberIntoText3) {
  ClickAt(form->Text3, 500, 140);
  env.Keys("tab tab tab tab tab alt+down down enter");
  EXPECT_EQ(form->Text3.Text(), "2");
  EXPECT_EQ(ComboField().Text(), " Essai1");
  EXPECT_FALSE(form->ControlCombo1.Find("PictList")->Visible());
}

// The wheel over the vertical bar steps it as its arrow boxes do; over the scrolled text it
// scrolls the text by lines, and the text box's bar follows.
TEST_F(Form1Test, TheWheelStepsTheBarsAndScrollsTheText) {
  const Widget& bar = form->ControlVScrollBarDR1;
  env.MoveToTwips(*form, bar.Left() + 200, bar.Top() + 2000);
  env.Wheel(-2);
  EXPECT_EQ(form->ControlVScrollBarDR1.Value(), 14);  // as two clicks: 172.67 * 258 / 3075
  EXPECT_EQ(verticalChanges, (std::vector<int32_t>{14}));
  float x = 0;
  float y = 0;
  Text1().ClientOriginInWindow(x, y);
  env.MoveToTwips(*form, x + 1000, y + 1000);
  env.Wheel(-1);
  EXPECT_EQ(Text1().FirstVisibleLine(), 3);
  const auto& textBar = *form->ControlTextBox1.FindAs<ControlVScrollBarDR>("ControlVScrollBarDR1");
  EXPECT_EQ(textBar.Value(), Text1().SelStart());
  EXPECT_GT(textBar.Value(), 0);
}

}  // namespace
}  // namespace twipkit
