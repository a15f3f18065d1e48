#include "host/sdl/X11Wait.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>

namespace twipkit::x11_wait {
namespace {

using Flush = int (*)(Display*);
using EventsQueued = int (*)(Display*, int);

struct Xlib {
  Flush flush = nullptr;
  EventsQueued eventsQueued = nullptr;
};

// SDL links Xlib already; taking the functions from that same library keeps the program
// from linking it a second way.
Xlib LoadXlib() {
  void* xlib = SDL_LoadObject("libX11.so.6");
  if (xlib == nullptr) return {};
  return {reinterpret_cast<Flush>(SDL_LoadFunction(xlib, "XFlush")),
          reinterpret_cast<EventsQueued>(SDL_LoadFunction(xlib, "XEventsQueued"))};
}

Display* DisplayOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
      info.subsystem != SDL_SYSWM_X11) {
    return nullptr;
  }
  return info.info.x11.display;
}

}  // namespace

Woken ForInput(SDL_Window* window, int timeoutMillis) {
  static const Xlib xlib = LoadXlib();
  Display* display = DisplayOf(window);
  if (display == nullptr || xlib.flush == nullptr || xlib.eventsQueued == nullptr) {
    return Woken::kNotX11;
  }
  xlib.flush(display);
  // Events read already, while waiting for a reply, will not make the connection readable
  // again: they are taken into Xlib's queue here, with one read of the connection.
  if (xlib.eventsQueued(display, QueuedAfterReading) > 0) return Woken::kInput;
  pollfd connection = {ConnectionNumber(display), POLLIN, 0};
  return poll(&connection, 1, timeoutMillis) == 0 ? Woken::kTimeout : Woken::kInput;
}

}  // namespace twipkit::x11_wait
