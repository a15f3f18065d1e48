// SPDX-License-Identifier: MIT
#include "twipkit/host/widgets/DamageRegion.h"

#include <algorithm>

namespace twipkit {
namespace {

int64_t Area(PixelRect rect) {
  return rect.Empty() ? 0 : int64_t{rect.right - rect.left} * (rect.bottom - rect.top);
}

// The pixels the union of a and b covers that neither of them does.
int64_t Waste(PixelRect a, PixelRect b) {
  return Area(Union(a, b)) - Area(a) - Area(b) + Area(Intersect(a, b));
}

bool Overlap(PixelRect a, PixelRect b) { return !Intersect(a, b).Empty(); }

}  // namespace

void DamageRegion::Add(PixelRect rect) {
  if (rect.Empty()) return;
  for (;;) {
    auto merged = std::find_if(rects_.begin(), rects_.end(), [rect](PixelRect held) {
      return Overlap(held, rect) || Waste(held, rect) <= kMergeSlackPixels;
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
