// SPDX-License-Identifier: MIT
#pragma once

#include <SDL2/SDL.h>

#include <string>

// The Wayland compositor a program would talk to, asked before and after SDL does.
namespace twipkit::wayland_display {

// The compositor's name as the user gave it, WAYLAND_DISPLAY or "wayland-0".
std::string Name();

// Whether a compositor answers at its socket.
bool Reachable();

// Whether the compositor offers a seat: without one there is no pointer or keyboard, and
// SDL 2.26 ends the program on a null pointer while it starts.
bool HasSeat();

// Whether the connection window was shown over has broken: the compositor ended or was
// killed. SDL then only reports a quit.
bool Lost(SDL_Window* window);

}  // namespace twipkit::wayland_display
