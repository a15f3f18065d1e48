/*
 * Turns a requested pointer confinement into a rectangle that lies on the desktop.
 */
#include "host/ScreenTypes.h"

#include <algorithm>
#include <utility>

namespace twipkit {

ScreenRect ConfinementFor(ScreenRect requested, ScreenRect desktop) {
  if (requested.Left > requested.Right) std::swap(requested.Left, requested.Right);
  if (requested.Top > requested.Bottom) std::swap(requested.Top, requested.Bottom);
  // An empty side grows to one pixel: 50 to 50 becomes 50 to 51. At the desktop's far edge it
  // stays empty, and the whole desktop is returned below.
  if (requested.Right == requested.Left && requested.Right < desktop.Right) ++requested.Right;
  if (requested.Bottom == requested.Top && requested.Bottom < desktop.Bottom) ++requested.Bottom;
  const ScreenRect held = {std::max(requested.Left, desktop.Left),
                           std::max(requested.Top, desktop.Top),
                           std::min(requested.Right, desktop.Right),
                           std::min(requested.Bottom, desktop.Bottom)};
  if (held.Left >= held.Right || held.Top >= held.Bottom) return desktop;
  return held;
}

}  // namespace twipkit
