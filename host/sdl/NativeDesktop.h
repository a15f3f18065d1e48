// SPDX-License-Identifier: MIT
#pragma once

#include <SDL2/SDL.h>

#include <string>

// What the desktop program needs to know of the system's own desktop beyond what SDL says:
// X11 (NativeDesktop.cpp) or Windows (windows/NativeDesktop.cpp), one chosen at build time.
namespace twipkit::native_desktop {

// Lowers the calling thread's priority below the other threads of the program.
void LowerThisThreadsPriority();

// The video drivers SDL tries in turn when none was asked for.
std::string DefaultVideoDrivers(bool waylandReachable);

// Why SDL opened no display, when neither the driver asked for nor Wayland explains it.
std::string NoDisplayReason();

// As `the window manager of the X display ":1" did not map its window`; empty when the
// system names no one for a window that is never shown.
std::string NotMapped(SDL_Window* window);

// As `the X display ":1" gives it a TrueColor visual of depth 8, masks 0x7 0x38 0xc0`;
// empty when the system says nothing of how window is drawn.
std::string VisualOf(SDL_Window* window);

}  // namespace twipkit::native_desktop
