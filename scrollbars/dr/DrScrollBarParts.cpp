#include "scrollbars/dr/DrScrollBarParts.h"

namespace twipkit {

void DrScrollBarParts::SetUpSurface(PictureBox& surface, Colour backColor) {
  surface.Border(BorderStyle::kNone);
  surface.AutoRedraw(true);
  surface.BackColor(backColor);
  surface.ForeColor(SystemColour(system_colour::kWindowText));
}

void DrScrollBarParts::FillRamp(std::unique_ptr<DrawingTool>& tool, PictureBox& surface,
                                int32_t mode) {
  if (!tool) tool = std::make_unique<DrawingTool>();
  tool->Fill_degrade(surface, mode, kRampStart, kRampEnd);
}

}  // namespace twipkit
