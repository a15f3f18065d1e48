// SPDX-License-Identifier: MIT
#pragma once

#include "twipkit/Export.h"
#include "twipkit/host/values/Colour.h"
#include "twipkit/host/widgets/PictureBox.h"

namespace twipkit {

// A picture surface that a control paints itself: what is drawn on it persists, it has no
// border, and lines come in the window-text colour until the control sets another.
class TWIPKIT_API PaintedSurface {
 public:
  static void SetUp(PictureBox& surface, Colour backColor);
};

}  // namespace twipkit
