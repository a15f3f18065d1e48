// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "twipkit/Export.h"
#include "twipkit/host/values/ScreenTypes.h"

namespace twipkit {

class SdlWindowView;

// The screen as the controls see it on Wayland, where a window does not know where it is on
// the screen and the pointer is known only over the program's own windows. Each window's
// surface is a screen of its own, the windows side by side in one desktop: the n-th window
// opened has its client origin at (n * kSpacing, 0). The pointer over a window is where it
// is on that window, and away from every window it is Nowhere, outside them all, so that a
// control watching it sees it leave.
class TWIPKIT_API WaylandSpace {
 public:
  // Wider than SDL's largest window; after kPlaces windows the places are taken again.
  static constexpr int32_t kSpacing = 1 << 16;
  static constexpr int32_t kPlaces = 1 << 14;

  // The client origin of the next window opened.
  ScreenPoint NextOrigin();

  static ScreenRect Desktop() { return {0, 0, kSpacing * kPlaces, kSpacing}; }
  // Off every screen, Wayland's or XWayland's.
  static ScreenPoint Nowhere() { return {-1, -1}; }
  // The pointer as SDL has it over view, the window under it, in device pixels; Nowhere
  // without one.
  static ScreenPoint PointerOver(const SdlWindowView* view);

 private:
  int32_t next_ = 0;
};

}  // namespace twipkit
