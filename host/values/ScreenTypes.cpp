// SPDX-License-Identifier: MIT
#include "twipkit/host/values/ScreenTypes.h"

#include <algorithm>
#include <utility>

namespace twipkit {

// Rectangles that do not overlap give crossed edges, not zeros, so callers must test Empty()
// before using the result.
ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b) {
  return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
}

// An empty rectangle still counts with its edges: a default one stretches the result to 0, 0.
ScreenRect Union(const ScreenRect& a, const ScreenRect& b) {
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
          std::max(a.Bottom, b.Bottom)};
}

ScreenRect ConfinementFor(ScreenRect requested, ScreenRect desktop) {
  if (requested.Left > requested.Right) std::swap(requested.Left, requested.Right);
  if (requested.Top > requested.Bottom) std::swap(requested.Top, requested.Bottom);
  // Left = Right = 5 becomes [5, 6). Stopping at the desktop's edge also keeps the increment from
  // overflowing.
  if (requested.Right == requested.Left && requested.Right < desktop.Right) ++requested.Right;
  if (requested.Bottom == requested.Top && requested.Bottom < desktop.Bottom) ++requested.Bottom;
  const ScreenRect held = Intersect(requested, desktop);
  return held.Empty() ? desktop : held;
}

}  // namespace twipkit
