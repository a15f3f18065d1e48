// SPDX-License-Identifier: MIT
#include "twipkit/controls/containers/ControlTextBox.h"

#include <string>
#include <utility>

#include "twipkit/host/values/TwipBox.h"
#include "twipkit/host/values/WheelNotches.h"

namespace twipkit {
namespace {

constexpr int32_t kEntryCount = 200;
// Twips of track an arrow box's step moves, and its wait before it repeats.
constexpr float kStepTwips = 40.0f;
constexpr int16_t kRepeatDelayMs = 100;

// The frame in the control, and the text and its bar in the frame.
constexpr TwipBox kFrameBox = {420.0f, 195.0f, 3150.0f, 2910.0f};
constexpr TwipBox kTextArea = {30.0f, 15.0f, 2730.0f, 2805.0f};
constexpr TwipBox kBarBox = {2790.0f, 15.0f, 285.0f, 2820.0f};

}  // namespace

ControlTextBox::ControlTextBox(std::string name)
    : CompositeControl(std::move(name)),
      PictConteneur(Add<PictureBox>("PictConteneur")),
      Text1(PictConteneur.Add<TextBox>("Text1", true)),
      ControlVScrollBarDR1(PictConteneur.Add<ControlVScrollBarDR>("ControlVScrollBarDR1")) {
  // The children keep these places whatever size the control is given.
  PictConteneur.Move(kFrameBox);
  Text1.Border(false);
  Text1.Move(kTextArea);
  ControlVScrollBarDR1.Move(kBarBox);
  ControlVScrollBarDR1.Change.Connect(this, &ControlTextBox::ControlVScrollBarDR1_Change);
}

// The text is not cleared first: every Resize adds another 200 entries and widens the range.
void ControlTextBox::Resize() {
  AppendNumberedEntries();
  ControlVScrollBarDR1.Min(0.0f);
  ControlVScrollBarDR1.Max(static_cast<float>(Text1.TextLength()));
  ControlVScrollBarDR1.Large(kStepTwips);
  ControlVScrollBarDR1.DelayRep(kRepeatDelayMs);
}

// Each entry lengthens the text as writing it back lengthened would, a Change each, at the
// cost of the entry alone.
void ControlTextBox::AppendNumberedEntries() {
  for (int32_t i = 1; i <= kEntryCount; ++i) Text1.Append(std::to_string(i) + '\t');
}

void ControlTextBox::ControlVScrollBarDR1_Change(int32_t& m_value) { Text1.SelStart(m_value); }

bool ControlTextBox::WheelOverPart(Widget& part, int32_t notches) {
  if (part.Within(ControlVScrollBarDR1)) return false;
  ScrollTextBy(-int64_t{notches} * WheelNotches::kLinesPerNotch);
  return true;
}

// The bar puts the caret at the start of the line that brings the view where the lines
// take it: the new top line going up, the new bottom line going down, since the text box
// scrolls only as far as the caret needs.
void ControlTextBox::ScrollTextBy(int64_t lines) {
  const int32_t first = Text1.FirstVisibleLine();
  const int32_t target = Text1.FirstLineScrolledBy(lines);
  if (target == first) return;
  const int32_t line = target < first ? target : target + Text1.VisibleLineCount() - 1;
  ControlVScrollBarDR1.ScrollTo(Text1.LineStart(line));
}

}  // namespace twipkit
