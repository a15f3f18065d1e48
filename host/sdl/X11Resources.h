// SPDX-License-Identifier: MIT
#pragma once

#include <SDL2/SDL.h>

#include <optional>
#include <string>

// The X server's resource database, as desktops set it for their programs (xrdb).
namespace twipkit::x11_resources {

// The resource manager string of the display SDL opened (DISPLAY): "name:\tvalue" lines;
// none when SDL is not on X or the server holds no resources.
std::optional<std::string> ManagerString();

// Asks the server, over window's connection, to tell when the resources change (xrdb
// -merge); nothing when window is not on X.
void WatchChanges(SDL_Window* window);

// Whether an X event tells that the resources changed.
bool Changed(const SDL_SysWMmsg& message);

}  // namespace twipkit::x11_resources
