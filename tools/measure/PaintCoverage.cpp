// SPDX-License-Identifier: MIT
#include "twipkit/tools/measure/PaintCoverage.h"

#include <algorithm>

namespace twipkit::measure {

void PaintCoverage::Resize(int32_t width, int32_t height) {
  // A window that only moved reports the same size and keeps its coverage; the empty test lets a
  // first sizing through.
  if (width == width_ && height == height_ && !painted_.empty()) return;
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  unpainted_ = int64_t{width_} * height_;
  painted_.assign(static_cast<size_t>(unpainted_), false);
}

void PaintCoverage::Add(int32_t x, int32_t y, int32_t width, int32_t height) {
  // In 64 bits: a rectangle's far edge may lie beyond what 32 bits hold.
  const int64_t left = std::max<int64_t>(x, 0);
  const int64_t top = std::max<int64_t>(y, 0);
  const int64_t right = std::min<int64_t>(int64_t{x} + std::max(width, 0), width_);
  const int64_t bottom = std::min<int64_t>(int64_t{y} + std::max(height, 0), height_);
  // A rectangle wholly outside leaves an empty range. With x = -5 and width 10, columns 0 to 4 are
  // marked.
  for (int64_t row = top; row < bottom; ++row) {
    for (int64_t column = left; column < right; ++column) {
      const auto at = static_cast<size_t>(row * width_ + column);
      // Overlapping rectangles count a pixel once, so unpainted_ stays equal to the number of
      // false entries.
      if (painted_[at]) continue;
      painted_[at] = true;
      --unpainted_;
    }
  }
}

double PaintCoverage::Share() const {
  // Nothing sized yet, or a size without area: avoids dividing by zero.
  if (painted_.empty()) return 0.0;
  return 1.0 - static_cast<double>(unpainted_) / static_cast<double>(painted_.size());
}

}  // namespace twipkit::measure
