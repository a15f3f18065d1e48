// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "twipkit/controls/containers/ControlTextBox.h"
#include "twipkit/controls/scrollbars/dr/ControlVScrollBarDR.h"
#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/host/pixels/Font.h"
#include "twipkit/host/pixels/TextLayout.h"
#include "twipkit/host/values/Colour.h"
#include "twipkit/host/values/Numeric.h"
#include "twipkit/host/widgets/Image.h"
#include "twipkit/host/widgets/PictureBox.h"
#include "twipkit/host/widgets/TextBox.h"
#include "twipkit/tests/support/OneWidgetWindow.h"

namespace twipkit {
namespace {

// The bar inside the control: 2820 long with 435-twip arrow boxes, so the track is 1920
// long and the default 480-twip thumb travels 1440.
constexpr float kTravel = 1440.0f;
constexpr int32_t kVisibleLines = 14;  // 2805 twips less the padding, 13 pixels a line

std::string NumberedEntries() {
  std::string text;
  for (int i = 1; i <= 200; ++i) text += std::to_string(i) + '\t';
  return text;
}

// What the control shows when its bar reports a change.
struct Report {
  int64_t ms;
  float thumb;
  int32_t value;
  int32_t selStart;
  int32_t selLength;
  int32_t firstLine;
};

// The control at the demonstration window's place, its Change reports recorded after the
// control's own handler has moved the caret.
class ControlTextBoxTest : public testing_support::OneWidgetTest<ControlTextBox> {
 protected:
  ControlTextBoxTest()
      : OneWidgetTest({0, 0, 8550, 4860}, SystemColour(system_colour::kButtonFace),
                      {300, 240, 3720, 3405}) {}
  void SetUp() override {
    Bar().Change.Connect([this](int32_t& value) {
      reports.push_back({env.Platform().NowMicros() / 1000, Thumb().Top(), value,
                         Text1().SelStart(), Text1().SelLength(), Text1().FirstVisibleLine()});
    });
  }

  TextBox& Text1() { return *Widget().FindAs<TextBox>("Text1"); }
  ControlVScrollBarDR& Bar() {
    return *Widget().FindAs<ControlVScrollBarDR>("ControlVScrollBarDR1");
  }
  Image& Thumb() { return *Bar().FindAs<Image>("ImgCurseur"); }

  void ClickTrack(float along) {
    AimAt(*Bar().Find("PictImg"), 140.0f, along);
    env.Press();
    env.Release();
  }

  // The line a caret at index shows on, from the text laid out as the box lays it out: at
  // its width less a pixel of padding on each side.
  int32_t CaretLine(int32_t index) {
    TextLayout layout(Font::Default());
    layout.Update(Text1().Text(), true, TwipsToPixels(Text1().Width()) - 2);
    return layout.LineOf(index);
  }

  std::vector<Report> reports;
};

TEST_F(ControlTextBoxTest, ChildrenKeepTheirPlacesWhateverTheControlsSize) {
  struct Child {
    const char* name;
    const char* parent;  // "Widget" is the control itself, as the fixture names it
    float left, top, width, height;
  };
  const Child children[] = {
      {"PictConteneur", "Widget", 420, 195, 3150, 2910},
      {"Text1", "PictConteneur", 30, 15, 2730, 2805},
      {"ControlVScrollBarDR1", "PictConteneur", 2790, 15, 285, 2820},
  };
  for (const float width : {3720.0f, 4080.0f, 600.0f}) {
    Widget().Width(width);
    for (const Child& child : children) {
      SCOPED_TRACE(::testing::Message() << child.name << " in a control " << width << " wide");
      const twipkit::Widget& widget = *Widget().Find(child.name);
      EXPECT_EQ(widget.Parent()->Name(), child.parent);
      EXPECT_FLOAT_EQ(widget.Left(), child.left);
      EXPECT_FLOAT_EQ(widget.Top(), child.top);
      EXPECT_FLOAT_EQ(widget.Width(), child.width);
      EXPECT_FLOAT_EQ(widget.Height(), child.height);
    }
  }
  EXPECT_TRUE(Text1().MultiLine());
  EXPECT_FALSE(Text1().Border());
  EXPECT_EQ(Widget().FindAs<PictureBox>("PictConteneur")->Border(), BorderStyle::kDefault);
}

TEST_F(ControlTextBoxTest, EachResizeAppendsTheEntriesAndWidensTheRange) {
  const std::string entries = NumberedEntries();
  ASSERT_EQ(entries.size(), 692u);
  EXPECT_EQ(Text1().Text(), entries);
  EXPECT_EQ(Bar().Min(), 0.0f);
  EXPECT_EQ(Bar().Max(), 692.0f);

  // Entry by entry, each a write of the text lengthened.
  int32_t textChanges = 0;
  Text1().Change += [&] { ++textChanges; };
  ClickTrack(1900);  // the far end: the caret after the last TAB
  Widget().Height(3555);
  EXPECT_EQ(Text1().Text(), entries + entries);
  EXPECT_EQ(textChanges, 200);
  EXPECT_EQ(Bar().Max(), 1384.0f);
  // The bar's value and the caret stay until the next Change.
  EXPECT_EQ(Bar().Value(), 692);
  EXPECT_EQ(Text1().SelStart(), 692);
}

TEST_F(ControlTextBoxTest, RangeCountsCharactersNotBytes) {
  Text1().Text("\xC3\xA9t\xC3\xA9\t");  // four characters in six bytes
  Widget().Width(4080);
  EXPECT_EQ(Bar().Max(), 696.0f);
  ClickTrack(1900);
  EXPECT_EQ(Text1().SelStart(), 696);
}

TEST_F(ControlTextBoxTest, TheBarsEndsPutTheCaretAtTheEndsOfTheText) {
  struct Case {
    float along;
    int32_t caret;
    int32_t firstLine;
  };
  const int32_t lastPage = Text1().LineCount() - kVisibleLines;
  ASSERT_GT(lastPage, 0);
  const Case cases[] = {{1900, 692, lastPage}, {10, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.along);
    Text1().SelStart(300);
    Text1().SelLength(5);
    ClickTrack(c.along);
    EXPECT_EQ(Bar().Value(), c.caret);
    EXPECT_EQ(Text1().SelStart(), c.caret);
    EXPECT_EQ(Text1().SelLength(), 0);
    EXPECT_EQ(Text1().FirstVisibleLine(), c.firstLine);
  }
}

// Holding a box steps the thumb 40 twips at a time from the 100 ms tick on, one step a
// millisecond; every Change puts the caret at the value, and the text scrolls by as little
// as keeps the caret's line in view. Down to the end first, then back up to the start.
TEST_F(ControlTextBoxTest, HoldingAnArrowBoxMovesTheCaretAndScrollsTheText) {
  struct Hold {
    const char* box;
    float firstThumb, step;
    int32_t firstValue, lastValue;
  };
  const Hold holds[] = {{"PictBas", 40, 40, 19, 692}, {"PictHaut", kTravel - 40, -40, 673, 0}};
  int32_t firstLine = 0;
  for (const Hold& hold : holds) {
    SCOPED_TRACE(hold.box);
    reports.clear();
    AimAt(*Bar().Find(hold.box), 140, 200);
    const int64_t pressed = env.Platform().NowMicros() / 1000;
    env.Press();
    env.Advance(99);
    // The step at the press lands in the end zone the thumb already rests in.
    EXPECT_TRUE(reports.empty());
    env.Advance(200);
    env.Release();
    ASSERT_EQ(reports.size(), 36u);
    EXPECT_EQ(reports.front().value, hold.firstValue);
    EXPECT_EQ(reports.back().value, hold.lastValue);
    for (size_t i = 0; i < reports.size(); ++i) {
      SCOPED_TRACE(i);
      const Report& r = reports[i];
      EXPECT_EQ(r.ms, pressed + 100 + static_cast<int64_t>(i));
      EXPECT_EQ(r.thumb, hold.firstThumb + hold.step * static_cast<float>(i));
      EXPECT_EQ(r.value, ToInt32(double{r.thumb} * 692 / kTravel));
      EXPECT_EQ(r.selStart, r.value);
      EXPECT_EQ(r.selLength, 0);
      const int32_t line = CaretLine(r.value);
      firstLine = std::clamp(firstLine, line - kVisibleLines + 1, line);
      EXPECT_EQ(r.firstLine, firstLine);
    }
    const int32_t lastPage = Text1().LineCount() - kVisibleLines;
    EXPECT_EQ(reports.back().firstLine, hold.lastValue == 0 ? 0 : lastPage);
  }
}

// The wheel over the text scrolls it three lines a notch through the bar: the bar takes the
// value of the caret that brings the view there (the start of the new bottom line going
// down, of the new top line going up), its thumb where a press for that value puts it, and
// the caret follows the bar as it always does.
TEST_F(ControlTextBoxTest, TheWheelOverTheTextScrollsItByLinesThroughTheBar) {
  const int32_t lastPage = Text1().LineCount() - kVisibleLines;
  ASSERT_GT(lastPage, 9);
  AimAt(Text1(), 900, 900);
  const auto expectInStep = [&](int32_t first, int32_t caretLine) {
    SCOPED_TRACE(::testing::Message() << "first line " << first);
    EXPECT_EQ(Text1().FirstVisibleLine(), first);
    EXPECT_EQ(Text1().SelStart(), Text1().LineStart(caretLine));
    EXPECT_EQ(Bar().Value(), Text1().SelStart());
    EXPECT_NEAR(Thumb().Top(), Bar().Value() * kTravel / 692.0f, 1e-3f);
  };
  for (int32_t notch = 1; notch <= 3; ++notch) {
    env.Wheel(-1);
    expectInStep(3 * notch, 3 * notch + kVisibleLines - 1);
  }
  EXPECT_EQ(reports.size(), 3u) << "one Change a notch";
  env.Wheel(1);
  expectInStep(6, 6);
  env.Wheel(-1000);
  expectInStep(lastPage, lastPage + kVisibleLines - 1);
  const size_t atEnd = reports.size();
  env.Wheel(-1);
  EXPECT_EQ(reports.size(), atEnd) << "at the end nothing moves";
  env.Wheel(1000);
  expectInStep(0, 0);
  EXPECT_EQ(Bar().Value(), 0);
}

// Over the bar the wheel is the bar's: a notch is a click on an arrow box, 40 twips of
// track, and the caret follows.
TEST_F(ControlTextBoxTest, TheWheelOverTheBarStepsItAsItsArrowBoxes) {
  AimAt(*Bar().Find("PictImg"), 140, 1000);
  env.Wheel(-3);  // the first step lands in the start zone, the next two move the thumb
  EXPECT_EQ(Thumb().Top(), 80.0f);
  EXPECT_EQ(Bar().Value(), 38);  // 80 * 692 / 1440 = 38.4
  EXPECT_EQ(Text1().SelStart(), 38);
  EXPECT_EQ(Text1().FirstVisibleLine(), 0);
}

}  // namespace
}  // namespace twipkit
