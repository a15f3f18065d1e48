// SPDX-License-Identifier: MIT
#include "twipkit/host/sdl/WaylandSpace.h"

#include <SDL2/SDL.h>

#include "twipkit/host/sdl/SdlWindowView.h"

namespace twipkit {

// Hands out window origins kSpacing apart and places the pointer among them. The largest x, 16383
// * 65536 = 1073676288, fits int32_t; then next_ wraps to 0.
ScreenPoint WaylandSpace::NextOrigin() {
  const ScreenPoint origin = {next_ * kSpacing, 0};
  next_ = (next_ + 1) % kPlaces;
  return origin;
}

ScreenPoint WaylandSpace::PointerOver(const SdlWindowView* view) {
  if (view == nullptr) return Nowhere();
  ScreenPoint inWindow;
  // SDL's position is relative to the window with mouse focus, so view has to be that window.
  SDL_GetMouseState(&inWindow.x, &inWindow.y);
  const ScreenPoint origin = view->DeviceOrigin();
  return {origin.x + inWindow.x, origin.y + inWindow.y};
}

}  // namespace twipkit
