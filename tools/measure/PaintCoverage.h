// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

namespace twipkit::measure {

// Which pixels of a window have been painted since it was mapped, from the rectangles the
// server reports: the window is painted once every pixel has been.
class PaintCoverage {
 public:
  // A window of a new size starts again with nothing painted.
  void Resize(int32_t width, int32_t height);
  // Parts outside the window are ignored.
  void Add(int32_t x, int32_t y, int32_t width, int32_t height);
  bool Complete() const { return !painted_.empty() && unpainted_ == 0; }
  // From 0 to 1.
  double Share() const;

 private:
  int32_t width_ = 0;
  int32_t height_ = 0;
  std::vector<bool> painted_;
  int64_t unpainted_ = 0;
};

}  // namespace twipkit::measure
