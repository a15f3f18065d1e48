// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "twipkit/Export.h"
#include "twipkit/host/pixels/Canvas.h"

namespace twipkit {

// The focus cue: a dotted outline along the inside of bounds, every other pixel of it
// inverted so that it shows on any colour. phase is the parity of the frame's first row in
// the window, so a window composed band by band gets the same dots as one composed whole.
TWIPKIT_API void PaintFocusCue(Canvas& canvas, PixelRect bounds, PixelRect clip, int32_t phase);

}  // namespace twipkit
