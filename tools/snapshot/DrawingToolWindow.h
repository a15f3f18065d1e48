// SPDX-License-Identifier: MIT
#pragma once

#include <array>

#include "twipkit/drawing/DrawingTool.h"
#include "twipkit/host/widgets/PictureBox.h"
#include "twipkit/host/widgets/Window.h"

namespace twipkit {

// What DrawingTool paints, side by side on five surfaces of a window of the button-face
// colour: the ramp of each of the four modes of Fill_degrade, from light to dark blue, then
// DrawBackGround's bands.
class DrawingToolWindow : public Window {
 public:
  DrawingToolWindow();

  void Load() override;

  // Fill_degrade's modes 0 to 3, in order.
  std::array<PictureBox*, 4> PictModes;
  PictureBox& PictBackGround;

 private:
  DrawingTool m_tool;
};

}  // namespace twipkit
