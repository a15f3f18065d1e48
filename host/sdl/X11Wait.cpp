// SPDX-License-Identifier: MIT
#include "twipkit/host/sdl/X11Wait.h"

#include <poll.h>

#include <algorithm>

#include "twipkit/host/sdl/Xlib.h"

namespace twipkit::x11_wait {
namespace {

using Flush = int (*)(Display*);
using EventsQueued = int (*)(Display*, int);

}  // namespace

Woken ForInput(SDL_Window* window, int timeoutMillis) {
  static const auto flush = xlib::Load<Flush>("XFlush");
  static const auto eventsQueued = xlib::Load<EventsQueued>("XEventsQueued");
  Display* display = xlib::DisplayOf(window);
  if (display == nullptr || flush == nullptr || eventsQueued == nullptr) return Woken::kNotX11;
  flush(display);
  // Events read already, while waiting for a reply, will not make the connection readable
  // again: they are taken into Xlib's queue here, with one read of the connection.
  if (eventsQueued(display, QueuedAfterReading) > 0) return Woken::kInput;
  pollfd connection = {ConnectionNumber(display), POLLIN, 0};
  return poll(&connection, 1, timeoutMillis) == 0 ? Woken::kTimeout : Woken::kInput;
}

void ForLostConnection(SDL_Window* window, int timeoutMillis) {
  static const auto eventsQueued = xlib::Load<EventsQueued>("XEventsQueued");
  Display* display = xlib::DisplayOf(window);
  if (display == nullptr || eventsQueued == nullptr) return;
  const Uint64 deadline = SDL_GetTicks64() + static_cast<Uint64>(std::max(timeoutMillis, 0));
  pollfd connection = {ConnectionNumber(display), POLLIN, 0};
  for (Uint64 now = SDL_GetTicks64(); now < deadline; now = SDL_GetTicks64()) {
    if (poll(&connection, 1, static_cast<int>(deadline - now)) > 0) {
      eventsQueued(display, QueuedAfterReading);
    }
  }
}

}  // namespace twipkit::x11_wait
