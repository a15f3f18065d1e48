// SPDX-License-Identifier: MIT
#include "twipkit/app/Form1.h"

#include <string>

#include "twipkit/host/values/Numeric.h"

namespace twipkit {

// Builds the window in two stages that share its child controls. The constructor creates and
// places them in twips and connects the combo's ClickLabel; Load then gives the bars their ranges
// and steps and fills the combo. After that, each ClickLabel copies the combo's current index into
// Text3.
Form1::Form1()
    : Window("Form1"),
      ControlCombo1(Place<ControlCombo>(4740.0f, 960.0f, 2340.0f, 285.0f, "ControlCombo1")),
      Text3(Place<TextBox>(4740.0f, 480.0f, 2340.0f, 285.0f, "Text3")),
      ControlTextBox1(Place<ControlTextBox>(300.0f, 240.0f, 3720.0f, 3405.0f, "ControlTextBox1")),
      ControlVScrollBarDR1(
          Place<ControlVScrollBarDR>(8040.0f, 120.0f, 435.0f, 4455.0f, "ControlVScrollBarDR1")),
      ControlHScrollBarDR1(
          Place<ControlHScrollBarDR>(600.0f, 4140.0f, 6975.0f, 435.0f, "ControlHScrollBarDR1")) {
  Caption("twipkit demonstration \xE2\x80\x94 by the twipkit authors");
  // The vertical bar ends at 8040 + 435 = 8475, 75 twips short of this width.
  Width(8550.0f);
  Height(4860.0f);
  ControlCombo1.ClickLabel.Connect(this, &Form1::ControlCombo1_ClickLabel);
}

void Form1::Load() {
  // Both ends must be set before Large, whose argument reads them back and divides by their
  // difference.
  ControlHScrollBarDR1.Max(1000.0f);
  ControlHScrollBarDR1.Min(100.0f);
  ControlHScrollBarDR1.Value(0);
  // The bar's extent per unit of its range, times ten: 6975 / 900 * 10 = 77.5 gives 78.
  ControlHScrollBarDR1.Large(
      ToInt32(double{ControlHScrollBarDR1.Width()} /
              (double{ControlHScrollBarDR1.Max()} - double{ControlHScrollBarDR1.Min()}) * 10.0));
  ControlHScrollBarDR1.DelayRep(100);

  ControlVScrollBarDR1.Max(258.0f);
  ControlVScrollBarDR1.Min(0.0f);
  ControlVScrollBarDR1.Value(0);
  // Kept fractional: 4455 / 258 * 10 is the float 172.67442.
  ControlVScrollBarDR1.Large(
      ToFloat(double{ControlVScrollBarDR1.Height()} /
              (double{ControlVScrollBarDR1.Max()} - double{ControlVScrollBarDR1.Min()}) * 10.0));
  ControlVScrollBarDR1.DelayRep(100);

  // The bound is inclusive, giving eleven items. Their suffixes start at 0, so picking Essai3
  // writes 4 to Text3.
  for (int i = 0; i <= 10; ++i) ControlCombo1.AddItem("Essai" + std::to_string(i));
  ControlCombo1.BackColor(SystemColour(system_colour::kButtonFace));
  ControlCombo1.ListIndex(0);
}

// The picked item's 1-based number, in decimal.
void Form1::ControlCombo1_ClickLabel() { Text3.Text(std::to_string(ControlCombo1.ListGetIndex())); }

}  // namespace twipkit
