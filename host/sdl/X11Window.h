#pragma once

#include <SDL2/SDL.h>

#include <optional>

#include "host/values/ScreenTypes.h"

// A window's place on an X server, as the server has it.
namespace twipkit::x11_window {

// Where the server has the top-left pixel of window's client area on the root window; none
// when window is not on X. SDL's own idea of it is what the last configure notice said,
// which a window manager's reparenting or XWayland can leave stale.
std::optional<ScreenPoint> ClientOrigin(SDL_Window* window);

// Whether an X event tells that a window may have moved on the screen: a configure notice
// (its own or a window manager's for its frame), a reparenting, a mapping.
bool MayHaveMoved(const SDL_SysWMmsg& message);

}  // namespace twipkit::x11_window
