// SPDX-License-Identifier: MIT
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>

#include "twipkit/host/values/Keys.h"

// Translations of SDL's input codes into the host's key, button and shift values.
namespace twipkit::sdl_input {

// The host's key for an SDL key code, or Key::kOther; letters count only with Ctrl held,
// since typed letters arrive as text.
Key KeyFromSdl(SDL_Keycode code, int16_t shift);
// 1 shift, 2 ctrl, 4 alt, summed.
int16_t ShiftFromSdl(Uint16 modifiers);
// 1 left, 2 right, 4 middle; 0 for buttons the host does not know.
int16_t ButtonFromSdl(Uint8 sdlButton);
// The sum of the held buttons in an SDL button mask.
int16_t ButtonsFromSdlMask(Uint32 mask);
// Notches of a wheel event away from the user, with a fine-grained wheel's fractions, in
// the same sense whatever the user's scrolling direction setting.
float WheelNotchesFromSdl(const SDL_MouseWheelEvent& wheel);

}  // namespace twipkit::sdl_input
