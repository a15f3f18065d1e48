#pragma once

#include <SDL2/SDL.h>

#include "host/values/ScreenTypes.h"

namespace twipkit::x11_pointer {

// Where the X server has the pointer now, in root window pixels, asked over the connection
// of window; false when window is not on X. SDL's own global pointer state on X is cached
// and refreshed only by raw input events, which a warp of the pointer (another program's,
// a remote desktop's, a test's) does not produce, so it can report a place long left.
bool Position(SDL_Window* window, ScreenPoint& point);

}  // namespace twipkit::x11_pointer
