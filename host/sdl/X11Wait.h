// SPDX-License-Identifier: MIT
#pragma once

#include <SDL2/SDL.h>

namespace twipkit::x11_wait {

enum class Woken {
  kInput,    // the server sent something, or the wait was interrupted: SDL must look
  kTimeout,  // nothing arrived in time
  kNotX11,   // window is not on X: wait through SDL instead
};

// Waits up to timeoutMillis for the X server to send anything over window's connection,
// after sending what is buffered. Where no reply came in since the last wait, the connection
// is read only once poll says it has input; SDL's own wait reads it over a dozen times.
Woken ForInput(SDL_Window* window, int timeoutMillis);

// Reads window's connection as the server sends, for timeoutMillis: a server that goes away
// meanwhile ends the program there, through Xlib's handler of a broken connection. What
// arrives stays queued for SDL. Returns at once when window is not on X.
void ForLostConnection(SDL_Window* window, int timeoutMillis);

}  // namespace twipkit::x11_wait
