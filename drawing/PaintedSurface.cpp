// SPDX-License-Identifier: MIT
#include "twipkit/drawing/PaintedSurface.h"

namespace twipkit {

void PaintedSurface::SetUp(PictureBox& surface, Colour backColor) {
  surface.Border(BorderStyle::kNone);
  surface.AutoRedraw(true);
  surface.BackColor(backColor);
  // ArrowFan draws in the foreground colour, so arrows take this one until the control sets
  // another.
  surface.ForeColor(SystemColour(system_colour::kWindowText));
}

}  // namespace twipkit
