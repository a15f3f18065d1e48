// SPDX-License-Identifier: MIT
#pragma once

#include <SDL2/SDL.h>

#include <optional>

#include "twipkit/host/values/ScreenTypes.h"

// A window's place on an X server, as the server has it.
namespace twipkit::x11_window {

// Where the server has the top-left pixel of window's client area on the root window; none
// when window is not on X. SDL's own idea of it is what the last configure notice said,
// which a window manager's reparenting or XWayland can leave stale.
std::optional<ScreenPoint> ClientOrigin(SDL_Window* window);

// Whether window is on XWayland, the X server of a Wayland compositor: there the pointer
// moves as the compositor says, and no pointer barrier holds it.
bool OnXWayland(SDL_Window* window);

// Whether an X event tells that a window may have moved on the screen: a configure notice
// (its own, or one of the frames a window manager put around it), a reparenting, a mapping.
bool MayHaveMoved(const SDL_SysWMmsg& message);

// Whether an X event tells that a window was put into another, a window manager's frame.
bool Reparented(const SDL_SysWMmsg& message);

// Asks the server to tell of every move of the windows window lies in (a window manager's
// frames), which move it on the screen with them; not every manager says so to the window
// itself.
void WatchFrames(SDL_Window* window);

}  // namespace twipkit::x11_window
