// SPDX-License-Identifier: MIT
#pragma once

#include <SDL2/SDL.h>
#include <X11/Xlib.h>

// Xlib as SDL loaded it. SDL links Xlib already; taking its functions from that same
// library keeps the program from linking it a second way, and handlers set through it are
// the ones SDL's connections use.
namespace twipkit::xlib {

void* Library();

// The named function of Xlib, or nullptr when there is none.
template <typename Function>
Function Load(const char* name) {
  return Library() != nullptr ? reinterpret_cast<Function>(SDL_LoadFunction(Library(), name))
                              : nullptr;
}

// window's connection and its own X window; nullptr and None when window is not on X.
Display* DisplayOf(SDL_Window* window);
XID WindowOf(SDL_Window* window);

}  // namespace twipkit::xlib
