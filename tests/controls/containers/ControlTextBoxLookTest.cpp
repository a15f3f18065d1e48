// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "twipkit/controls/containers/ControlTextBox.h"
#include "twipkit/host/values/Colour.h"
#include "twipkit/tests/support/OneWidgetWindow.h"
#include "twipkit/tests/support/ReferenceImage.h"

namespace twipkit {
namespace {

// The control at the demonstration window's size, alone 10 pixels in from the corner of a
// window of the button-face colour: its frame, the first lines of its entries with the caret
// at the start, and its bar.
class ControlTextBoxLookTest : public testing_support::OneWidgetTest<ControlTextBox> {
 protected:
  ControlTextBoxLookTest()
      : OneWidgetTest({0, 0, 4020, 3705}, SystemColour(system_colour::kButtonFace),
                      {150, 150, 3720, 3405}) {}
};

TEST_F(ControlTextBoxLookTest, MatchesItsReference) {
  testing_support::ExpectMatchesReference(Render(), "control-textbox");
}

}  // namespace
}  // namespace twipkit
