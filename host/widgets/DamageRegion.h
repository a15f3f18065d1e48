// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <vector>

#include "twipkit/Export.h"
#include "twipkit/host/pixels/PixelBuffer.h"

namespace twipkit {

// The pixels of a window that changed since it was last composed, as a few rectangles that
// never overlap. Each is composed on its own, which costs a walk of the widget tree, so a
// rectangle that overlaps one already held, or would cover few pixels that neither covers
// once merged with it, is merged into it; so is the one that wastes least once there are
// kMaxRects.
class TWIPKIT_API DamageRegion {
 public:
  static constexpr size_t kMaxRects = 16;
  // The pixels a merge may cover beyond those of the two rectangles: about what one more
  // walk of the tree costs to compose.
  static constexpr int64_t kMergeSlackPixels = 2048;

  void Add(PixelRect rect);
  void Clear() { rects_.clear(); }
  bool Empty() const { return rects_.empty(); }
  const std::vector<PixelRect>& Rects() const { return rects_; }

 private:
  std::vector<PixelRect> rects_;
};

}  // namespace twipkit
