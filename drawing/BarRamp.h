// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>

#include "twipkit/Export.h"
#include "twipkit/drawing/DrawingTool.h"
#include "twipkit/host/values/Colour.h"
#include "twipkit/host/widgets/PictureBox.h"

namespace twipkit {

// The ramp the scroll bars paint their surfaces with, from near-white to dark blue.
class TWIPKIT_API BarRamp {
 public:
  static constexpr Colour kStart = RGB(253, 253, 254);
  static constexpr Colour kEnd = RGB(23, 3, 134);

  // The directions of DrawingTool::Fill_degrade.
  static constexpr int32_t kLeftToRight = 0;
  static constexpr int32_t kRightToLeft = 1;
  static constexpr int32_t kTopToBottom = 2;
  static constexpr int32_t kBottomToTop = 3;

  // Fills surface with the ramp in direction mode, leaving it in twips. A control owns one
  // tool: it is created by the first fill and kept.
  static void Fill(std::unique_ptr<DrawingTool>& tool, PictureBox& surface, int32_t mode);
};

}  // namespace twipkit
