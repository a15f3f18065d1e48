// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "twipkit/Export.h"
#include "twipkit/host/widgets/PictureBox.h"

namespace twipkit {

// Arrow faces drawn as a fan of lines, from one apex to every whole step of a base, in the
// surface's foreground colour and scale. Each control's arrow is one box and one axis:
// centred on its surface or placed, pointing up and down or left and right.
class TWIPKIT_API ArrowFan {
 public:
  enum class Axis { kUpDown, kLeftRight };

  // In the box of width x height at (x, y): "<" points toward the start of axis (up or
  // left), ">" toward its end; the apex lies at the middle of one side and the base along
  // the opposite side, from the box's start across it over height (rounded) twips plus one
  // line, whatever width is. Any other text, or a negative height, draws nothing.
  static void Draw(PictureBox& img, float x, float y, float width, float height,
                   const std::string& fleche, Axis axis);
};

}  // namespace twipkit
