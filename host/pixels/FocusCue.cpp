// SPDX-License-Identifier: MIT
#include "twipkit/host/pixels/FocusCue.h"

#include <algorithm>

namespace twipkit {
namespace {

// Inverts the dotted pixels of one side of the outline that lie inside clip.
void InvertDots(Canvas& canvas, PixelRect segment, PixelRect clip, int32_t phase) {
  const PixelRect visible = Intersect(segment, clip);
  for (int32_t y = visible.top; y < visible.bottom; ++y) {
    for (int32_t x = visible.left; x < visible.right; ++x) {
      if (((x + y + phase) & 1) == 0) canvas.Invert({x, y, x + 1, y + 1});
    }
  }
}

}  // namespace

void PaintFocusCue(Canvas& canvas, PixelRect bounds, PixelRect clip, int32_t phase) {
  if (bounds.Empty()) return;
  const auto [l, t, r, b] = bounds;
  const PixelRect limited = Intersect(clip, canvas.Bounds());
  // Each pixel of the outline belongs to exactly one segment, so none is inverted twice.
  InvertDots(canvas, {l, t, r, t + 1}, limited, phase);
  if (b - 1 > t) InvertDots(canvas, {l, b - 1, r, b}, limited, phase);
  const int32_t innerTop = t + 1;
  const int32_t innerBottom = std::max(innerTop, b - 1);
  InvertDots(canvas, {l, innerTop, l + 1, innerBottom}, limited, phase);
  if (r - 1 > l) InvertDots(canvas, {r - 1, innerTop, r, innerBottom}, limited, phase);
}

}  // namespace twipkit
