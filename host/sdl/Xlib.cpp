// SPDX-License-Identifier: MIT
#include "twipkit/host/sdl/Xlib.h"

#include <SDL2/SDL_syswm.h>

#include <optional>

namespace twipkit::xlib {
namespace {

std::optional<SDL_SysWMinfo> X11Info(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL reads the version to learn which layout of the struct the caller was built with, so it
  // must be filled in before the call.
  SDL_VERSION(&info.version);
  if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
      info.subsystem != SDL_SYSWM_X11) {
    return std::nullopt;
  }
  return info;
}

}  // namespace

void* Library() {
  // Never unloaded, so functions taken from it stay valid in the statics that hold them.
  static void* const library = SDL_LoadObject("libX11.so.6");
  return library;
}

Display* DisplayOf(SDL_Window* window) {
  const auto info = X11Info(window);
  return info ? info->info.x11.display : nullptr;
}

XID WindowOf(SDL_Window* window) {
  const auto info = X11Info(window);
  return info ? info->info.x11.window : None;
}

}  // namespace twipkit::xlib
