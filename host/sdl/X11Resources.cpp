// SPDX-License-Identifier: MIT
#include "twipkit/host/sdl/X11Resources.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>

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

namespace twipkit::x11_resources {

void WatchChanges(SDL_Window* window) {
  using GetWindowAttributes = Status (*)(Display*, ::Window, XWindowAttributes*);
  using SelectInput = int (*)(Display*, ::Window, long);
  static const auto attributes = xlib::Load<GetWindowAttributes>("XGetWindowAttributes");
  static const auto selectInput = xlib::Load<SelectInput>("XSelectInput");
  Display* display = xlib::DisplayOf(window);
  if (display == nullptr || attributes == nullptr || selectInput == nullptr) return;
  // Added to what the connection already hears from the root window, SDL's own among it.
  XWindowAttributes root{};
  if (attributes(display, DefaultRootWindow(display), &root) == 0) return;
  selectInput(display, DefaultRootWindow(display), root.your_event_mask | PropertyChangeMask);
}

bool Changed(const SDL_SysWMmsg& message) {
  return message.subsystem == SDL_SYSWM_X11 && message.msg.x11.event.type == PropertyNotify &&
         message.msg.x11.event.xproperty.atom == XA_RESOURCE_MANAGER;
}

}  // namespace twipkit::x11_resources
