// SPDX-License-Identifier: MIT
#include "twipkit/host/sdl/NativeDesktop.h"

#include <windows.h>

namespace twipkit::native_desktop {

void LowerThisThreadsPriority() { SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_LOWEST); }

std::string DefaultVideoDrivers(bool /*waylandReachable*/) { return "windows"; }

std::string NoDisplayReason() {
  return std::string("cannot open the Windows desktop (SDL: ") + SDL_GetError() + ")";
}

// Windows shows every window it is asked to: SDL's own words say enough.
std::string NotMapped(SDL_Window* /*window*/) { return {}; }

std::string VisualOf(SDL_Window* /*window*/) { return {}; }

}  // namespace twipkit::native_desktop
