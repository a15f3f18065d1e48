// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <memory>

#include "twipkit/drawing/BarRamp.h"
#include "twipkit/drawing/DrawingTool.h"
#include "twipkit/host/values/Colour.h"
#include "twipkit/host/widgets/PictureBox.h"

namespace twipkit {
namespace {

TEST(BarRampTest, FirstFillCreatesTheToolAndLaterFillsKeepIt) {
  PictureBox surface("Surface");
  surface.Border(BorderStyle::kNone);
  surface.AutoRedraw(true);
  surface.Move(0, 0, 10 * 15, 4 * 15);
  std::unique_ptr<DrawingTool> tool;
  BarRamp::Fill(tool, surface, BarRamp::kLeftToRight);
  ASSERT_NE(tool, nullptr);
  const DrawingTool* first = tool.get();
  BarRamp::Fill(tool, surface, BarRamp::kRightToLeft);
  EXPECT_EQ(tool.get(), first);
  // Right to left: one step from the light end at the right, the dark end at the left.
  EXPECT_EQ(PixelToColour(surface.Image().Pixel(9, 0)), RGB(230, 228, 242));
  EXPECT_EQ(PixelToColour(surface.Image().Pixel(0, 3)), BarRamp::kEnd);
  EXPECT_EQ(surface.ScaleMode(), static_cast<int16_t>(ScaleUnit::kTwips));
}

}  // namespace
}  // namespace twipkit
