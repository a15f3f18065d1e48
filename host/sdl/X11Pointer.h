// SPDX-License-Identifier: MIT
#pragma once

#include <SDL2/SDL.h>

#include <optional>

#include "twipkit/host/values/ScreenTypes.h"

namespace twipkit::x11_pointer {

// Where the X server has the pointer now, in root window pixels, asked over the connection
// of window; false when window is not on X. SDL's own global pointer state on X is cached
// and refreshed only by raw input events, which a warp of the pointer (another program's,
// a remote desktop's, a test's) does not produce, so it can report a place long left.
bool Position(SDL_Window* window, ScreenPoint& point);

// Which of the left, middle and right buttons the X server has down now, as an SDL button
// mask, asked over the connection of window. Nothing when window is not on X, and nothing
// when events arrived while asking: they may hold a release SDL has not taken in yet, so
// only an answer with none pending can be set beside SDL's own button state.
std::optional<Uint32> HeldButtons(SDL_Window* window);

// Puts a release of SDL's button over window at the head of the connection's queue, for SDL
// to take in as if the server had sent it. SDL ignores a press of a button it believes is
// held, so a release it never heard (the button let go over another client after the window
// lost its hold on the pointer) would otherwise cost the next press of that button.
void PutBackRelease(SDL_Window* window, Uint8 button);

}  // namespace twipkit::x11_pointer
