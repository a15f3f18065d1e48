// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "twipkit/host/widgets/TextBox.h"
#include "twipkit/tests/support/OneWidgetWindow.h"

namespace twipkit {
namespace {

// A box that runs past the window's right edge: the window's edge cuts its painting.
class TextBoxClipTest : public testing_support::OneWidgetTest<TextBox> {
 protected:
  TextBoxClipTest() : OneWidgetTest({0, 0, 4500, 1500}, RGB(0, 128, 0), {3000, 150, 3000, 285}) {}
};

TEST_F(TextBoxClipTest, ACaretBeyondTheWindowEdgeIsNotDrawnOnIt) {
  TextBox& box = Widget();
  box.Text(std::string(40, ' '));  // blank, so any dark pixel is the caret
  box.SelStart(40);
  const PixelBuffer& frame = Render();
  ASSERT_GT(frame.Width(), 0);
  for (int32_t y = 13; y < 26; ++y) {  // the rows of the text line
    EXPECT_EQ(PixelToColour(frame.Pixel(frame.Width() - 1, y)), RGB(255, 255, 255)) << y;
  }
}

}  // namespace
}  // namespace twipkit
