// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "twipkit/Export.h"

namespace twipkit {

// A rectangle in screen pixels; right and bottom are exclusive.
struct TWIPKIT_API ScreenRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  bool operator==(const ScreenRect&) const = default;
  bool Empty() const { return Right <= Left || Bottom <= Top; }
};

struct TWIPKIT_API ScreenPoint {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

}  // namespace twipkit

namespace twipkit {

TWIPKIT_API ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b);
// The smallest rectangle holding both.
TWIPKIT_API ScreenRect Union(const ScreenRect& a, const ScreenRect& b);

// The rectangle a pointer is actually held in when asked to stay inside requested: edges
// given the wrong way round are swapped, an empty rectangle still holds one pixel, and a
// rectangle that misses the desktop, or covers it, frees the pointer.
TWIPKIT_API ScreenRect ConfinementFor(ScreenRect requested, ScreenRect desktop);

}  // namespace twipkit
