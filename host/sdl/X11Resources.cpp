// SPDX-License-Identifier: MIT
#include "twipkit/host/sdl/X11Resources.h"

#include <SDL2/SDL.h>

#include "twipkit/host/sdl/Xlib.h"

namespace twipkit::x11_resources {

std::optional<std::string> ManagerString() {
  using OpenDisplay = Display* (*)(const char*);
  using CloseDisplay = int (*)(Display*);
  using ResourceManagerString = char* (*)(Display*);
  static const auto open = xlib::Load<OpenDisplay>("XOpenDisplay");
  static const auto close = xlib::Load<CloseDisplay>("XCloseDisplay");
  static const auto resources = xlib::Load<ResourceManagerString>("XResourceManagerString");
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || SDL_strcmp(driver, "x11") != 0 || open == nullptr || close == nullptr ||
      resources == nullptr) {
    return std::nullopt;
  }
  // There is no window yet whose connection could be asked: the string comes with a
  // connection of its own, which reads it once as it opens.
  Display* display = open(nullptr);
  if (display == nullptr) return std::nullopt;
  const char* text = resources(display);
  std::optional<std::string> copy;
  if (text != nullptr) copy = text;
  close(display);
  return copy;
}

}  // namespace twipkit::x11_resources
