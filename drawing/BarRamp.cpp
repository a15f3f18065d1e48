// SPDX-License-Identifier: MIT
#include "twipkit/drawing/BarRamp.h"

namespace twipkit {

void BarRamp::Fill(std::unique_ptr<DrawingTool>& tool, PictureBox& surface, int32_t mode) {
  if (!tool) tool = std::make_unique<DrawingTool>();
  // A mode outside 0 to 3 draws nothing, yet still leaves surface in twips.
  tool->Fill_degrade(surface, mode, kStart, kEnd);
}

}  // namespace twipkit
