// SPDX-License-Identifier: MIT
#pragma once

namespace twipkit::xmonkey {

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

// Pixels; right and bottom exclusive.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
  bool operator==(const Rect&) const = default;
};

}  // namespace twipkit::xmonkey
