// SPDX-License-Identifier: MIT
#include "twipkit/host/pixels/DefaultBorder.h"

#include "twipkit/host/values/Colour.h"

namespace twipkit {

// Frames bounds with two nested one-pixel rings, shadow colours on the top and left, lighter ones
// on the bottom and right, each strip cut to clip before it is filled.
void PaintDefaultBorder(Canvas& canvas, PixelRect bounds, PixelRect clip) {
  const uint32_t shadow = ColourToPixel(SystemColour(16));
  const uint32_t darkShadow = ColourToPixel(SystemColour(21));
  const uint32_t light = ColourToPixel(SystemColour(22));
  const uint32_t highlight = ColourToPixel(SystemColour(20));
  auto edge = [&](PixelRect rect, uint32_t pixel) {
    canvas.FillRect(Intersect(rect, clip), pixel);
  };
  const auto [l, t, r, b] = bounds;
  edge({l, t, r, t + 1}, shadow);
  edge({l, t, l + 1, b}, shadow);
  edge({l + 1, t + 1, r - 1, t + 2}, darkShadow);
  edge({l + 1, t + 1, l + 2, b - 1}, darkShadow);
  // Filled after the shadows, these strips win the shared corners: for bounds 0, 0, 10, 10, pixels
  // (9, 0) and (0, 9) end up as highlight.
  edge({l, b - 1, r, b}, highlight);
  edge({r - 1, t, r, b}, highlight);
  edge({l + 1, b - 2, r - 1, b - 1}, light);
  edge({r - 2, t + 1, r - 1, b - 1}, light);
}

}  // namespace twipkit
