// SPDX-License-Identifier: MIT
#include "twipkit/tools/snapshot/DrawingToolWindow.h"

#include <cstddef>
#include <string>

#include "twipkit/drawing/BarRamp.h"

namespace twipkit {
namespace {

// Each surface 80 x 60 pixels, 10 apart and 10 in from the window's edges.
constexpr float kSurfaceWidth = 1200.0f;
constexpr float kSurfaceHeight = 900.0f;
constexpr float kGap = 150.0f;
constexpr size_t kSurfaces = 5;

PictureBox& PlaceSurface(Window& window, const std::string& name, size_t column) {
  auto& surface = window.Add<PictureBox>(name);
  surface.Border(BorderStyle::kNone);
  surface.AutoRedraw(true);
  surface.Move(kGap + static_cast<float>(column) * (kSurfaceWidth + kGap), kGap, kSurfaceWidth,
               kSurfaceHeight);
  return surface;
}

}  // namespace

DrawingToolWindow::DrawingToolWindow()
    : Window("DrawingToolWindow"),
      PictModes{&PlaceSurface(*this, "PictMode0", 0), &PlaceSurface(*this, "PictMode1", 1),
                &PlaceSurface(*this, "PictMode2", 2), &PlaceSurface(*this, "PictMode3", 3)},
      PictBackGround(PlaceSurface(*this, "PictBackGround", 4)) {
  Caption("DrawingTool");
  Width(kGap + static_cast<float>(kSurfaces) * (kSurfaceWidth + kGap));
  Height(kSurfaceHeight + 2.0f * kGap);
}

void DrawingToolWindow::Load() {
  // The scroll bars' own ramp, light to dark, shows which way each mode runs.
  for (size_t mode = 0; mode < PictModes.size(); ++mode) {
    m_tool.Fill_degrade(*PictModes[mode], static_cast<int32_t>(mode), BarRamp::kStart,
                        BarRamp::kEnd);
  }
  m_tool.DrawBackGround(PictBackGround);
}

}  // namespace twipkit
