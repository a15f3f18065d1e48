// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "twipkit/Export.h"
#include "twipkit/controls/scrollbars/dr/ControlVScrollBarDR.h"
#include "twipkit/host/widgets/CompositeControl.h"
#include "twipkit/host/widgets/PictureBox.h"
#include "twipkit/host/widgets/TextBox.h"

namespace twipkit {

// A framed multi-line text box with a DR scroll bar beside it. The bar does not scroll the
// text: its value is a character offset, and every change puts the caret there, which
// brings that part of the text into view. Each Resize appends the entries 1 to 200, each
// followed by a TAB, and gives the bar the text's length as its range.
//
// The wheel over the text scrolls it by lines through the bar, so that the caret, the bar
// and the text stay together; over the bar it steps the bar as over any bar.
class TWIPKIT_API ControlTextBox : public CompositeControl {
 public:
  explicit ControlTextBox(std::string name);

  bool WheelOverPart(Widget& part, int32_t notches) override;

 protected:
  void Resize() override;

 private:
  void ControlVScrollBarDR1_Change(int32_t& m_value);

  void AppendNumberedEntries();
  void ScrollTextBy(int64_t lines);

  PictureBox& PictConteneur;
  TextBox& Text1;
  ControlVScrollBarDR& ControlVScrollBarDR1;
};

}  // namespace twipkit
