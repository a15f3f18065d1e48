// SPDX-License-Identifier: MIT
#include "twipkit/host/sdl/X11Wait.h"

#include <poll.h>

#include <algorithm>

#include "twipkit/host/sdl/Xlib.h"

namespace twipkit::x11_wait {
namespace {

using Flush = int (*)(Display*);
using EventsQueued = int (*)(Display*, int);

// Where the last wait on a connection left it: every request up to sent was sent, and Xlib
// had processed the replies and events up to processed, with no event waiting anywhere.
struct Left {
  Display* display = nullptr;
  unsigned long sent = 0;
  unsigned long processed = 0;
};

Left& LastWait() {
  static Left left;
  return left;
}

unsigned long LastRequest(Display* display) { return NextRequest(display) - 1; }

// Sends what Xlib holds back, unless no request was made since the server last answered or
// since the last wait. Xlib's flush reads the connection too, taking every event read off it
// into Xlib's queue; true when it ran.
bool SendRequests(Display* display, Flush flush, const Left& left) {
  const unsigned long last = LastRequest(display);
  if (last == LastKnownRequestProcessed(display) || (left.display == display && left.sent == last))
    return false;
  flush(display);
  return true;
}

}  // namespace

Woken ForInput(SDL_Window* window, int timeoutMillis) {
  static const auto flush = xlib::Load<Flush>("XFlush");
  static const auto eventsQueued = xlib::Load<EventsQueued>("XEventsQueued");
  Display* display = xlib::DisplayOf(window);
  if (display == nullptr || flush == nullptr || eventsQueued == nullptr) return Woken::kNotX11;
  Left& left = LastWait();
  const bool read = SendRequests(display, flush, left);
  // Events read off the connection while Xlib waited for a reply stay in XCB's queue, where
  // they will not make the connection readable again. Only when Xlib processed something
  // since the last wait can there be any; only then is the connection read to take them in.
  const bool quiet =
      read || (left.display == display && left.processed == LastKnownRequestProcessed(display));
  if (eventsQueued(display, quiet ? QueuedAlready : QueuedAfterReading) > 0) return Woken::kInput;
  left = {display, LastRequest(display), LastKnownRequestProcessed(display)};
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
