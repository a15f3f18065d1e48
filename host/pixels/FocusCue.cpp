// SPDX-License-Identifier: MIT
#include "twipkit/host/pixels/FocusCue.h"

#include <algorithm>

namespace twipkit {
namespace {

constexpr uint32_t kColourBits = 0x00FFFFFFu;

// Inverts the dotted pixels of one side of the outline that lie inside clip.
void InvertDots(PixelBuffer& frame, PixelRect segment, PixelRect clip, int32_t phase) {
  const PixelRect visible = Intersect(segment, clip);
  for (int32_t y = visible.top; y < visible.bottom; ++y) {
    for (int32_t x = visible.left; x < visible.right; ++x) {
      if (((x + y + phase) & 1) == 0) frame.SetPixel(x, y, frame.Pixel(x, y) ^ kColourBits);
    }
  }
}

}  // namespace

void PaintFocusCue(PixelBuffer& frame, PixelRect bounds, PixelRect clip, int32_t phase) {
  if (bounds.Empty()) return;
  const auto [l, t, r, b] = bounds;
  const PixelRect limited = Intersect(clip, frame.Bounds());
  // Each pixel of the outline belongs to exactly one segment, so none is inverted twice.
  InvertDots(frame, {l, t, r, t + 1}, limited, phase);
  if (b - 1 > t) InvertDots(frame, {l, b - 1, r, b}, limited, phase);
  const int32_t innerTop = t + 1;
  const int32_t innerBottom = std::max(innerTop, b - 1);
  InvertDots(frame, {l, innerTop, l + 1, innerBottom}, limited, phase);
  if (r - 1 > l) InvertDots(frame, {r - 1, innerTop, r, innerBottom}, limited, phase);
}

}  // namespace twipkit
