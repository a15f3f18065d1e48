// SPDX-License-Identifier: MIT
#include "twipkit/host/sdl/GlobalPointer.h"

#include "twipkit/host/sdl/X11Pointer.h"

namespace twipkit {

ScreenPoint GlobalPointer::Position(SDL_Window* window) {
  ScreenPoint sdlPosition;
  SDL_GetGlobalMouseState(&sdlPosition.x, &sdlPosition.y);
  if (disturbed_) {
    disturbed_ = false;
    if (!x11_pointer::Position(window, position_)) position_ = sdlPosition;
  } else if (sdlPosition != sdlPosition_) {
    // The device moved the pointer since, and SDL asked X itself.
    position_ = sdlPosition;
  }
  sdlPosition_ = sdlPosition;
  return position_;
}

}  // namespace twipkit
