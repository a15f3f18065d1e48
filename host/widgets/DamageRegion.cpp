// SPDX-License-Identifier: MIT
#include "twipkit/host/widgets/DamageRegion.h"

#include <algorithm>

namespace twipkit {
namespace {

// In doubles: the extents of rectangles anywhere in 32-bit space overflow any integer sum.
double Area(PixelRect rect) {
  if (rect.Empty()) return 0.0;
  return static_cast<double>(int64_t{rect.right} - rect.left) *
         static_cast<double>(int64_t{rect.bottom} - rect.top);
}

// The pixels the union of a and b covers that neither of them does.
double Waste(PixelRect a, PixelRect b) {
  return Area(Union(a, b)) - Area(a) - Area(b) + Area(Intersect(a, b));
}

bool Overlap(PixelRect a, PixelRect b) { return !Intersect(a, b).Empty(); }

}  // namespace

void DamageRegion::Add(PixelRect rect) {
  if (rect.Empty()) return;
  for (;;) {
    auto merged = std::find_if(rects_.begin(), rects_.end(), [rect](PixelRect held) {
      return Overlap(held, rect) || Waste(held, rect) <= static_cast<double>(kMergeSlackPixels);
    });
    if (merged == rects_.end()) {
      if (rects_.size() < kMaxRects) {
        rects_.push_back(rect);
        return;
      }
      merged = std::min_element(rects_.begin(), rects_.end(), [rect](PixelRect a, PixelRect b) {
        return Waste(a, rect) < Waste(b, rect);
      });
    }
    // The union may now reach others: it is offered to them all again.
    rect = Union(*merged, rect);
    *merged = rects_.back();
    rects_.pop_back();
  }
}

}  // namespace twipkit
