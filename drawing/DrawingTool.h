// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "twipkit/Export.h"
#include "twipkit/host/widgets/PictureBox.h"

namespace twipkit {

// Paints the scroll bars' linear colour ramps and splits colours into their channels. It
// keeps no state: everything it changes lives on the surface it is given.
class TWIPKIT_API DrawingTool {
 public:
  // Fills Obj with a ramp from StartColor to EndColor, one line per pixel: Mode 0 left to
  // right, 1 right to left, 2 top to bottom, 3 bottom to top. Leaves Obj in twips.
  void Fill_degrade(PictureBox& Obj, const int32_t& Mode, const int32_t& StartColor,
                    const int32_t& EndColor);
  // Paints a blue ramp in overlapping two-pixel bands, from 255 at the top to 0 at the
  // bottom. Leaves Obj in pixels.
  void DrawBackGround(PictureBox& Obj);

  int16_t RedFromRGB(int32_t rgb) const;
  int16_t GreenFromRGB(int32_t rgb) const;
  int16_t BlueFromRGB(int32_t rgb) const;
};

}  // namespace twipkit
