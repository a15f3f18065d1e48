// SPDX-License-Identifier: MIT
#pragma once

#include "twipkit/Export.h"
#include "twipkit/host/pixels/Canvas.h"

namespace twipkit {

// The host's default border: two pixels, sunken, taken from the widget's client area.
inline constexpr float kDefaultBorderTwips = 30.0f;

// Draws the default border inside bounds, touching nothing outside clip.
TWIPKIT_API void PaintDefaultBorder(Canvas& canvas, PixelRect bounds, PixelRect clip);

}  // namespace twipkit
