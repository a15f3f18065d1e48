// SPDX-License-Identifier: MIT
#include "twipkit/host/sdl/X11Pointer.h"

#include <array>
#include <utility>

#include "twipkit/host/sdl/Xlib.h"

namespace twipkit::x11_pointer {
namespace {

using QueryPointer = Bool (*)(Display*, ::Window, ::Window*, ::Window*, int*, int*, int*, int*,
                              unsigned int*);
using EventsQueued = int (*)(Display*, int);
using PutBackEvent = int (*)(Display*, XEvent*);

// SDL's buttons beside X's: X reports no state for the side buttons, so they are left out.
constexpr std::array<std::pair<Uint32, unsigned int>, 3> kButtonMasks = {{
    {SDL_BUTTON_LMASK, Button1Mask},
    {SDL_BUTTON_MMASK, Button2Mask},
    {SDL_BUTTON_RMASK, Button3Mask},
}};

struct ServerPointer {
  ScreenPoint position;
  unsigned int state;
};

// The pointer as the server has it, in root window pixels, with its buttons and modifiers.
std::optional<ServerPointer> Query(Display* display) {
  static const auto queryPointer = xlib::Load<QueryPointer>("XQueryPointer");
  if (queryPointer == nullptr) return std::nullopt;
  ::Window root = None;
  ::Window child = None;
  ScreenPoint inRoot;
  ServerPointer pointer{};
  if (queryPointer(display, DefaultRootWindow(display), &root, &child, &pointer.position.x,
                   &pointer.position.y, &inRoot.x, &inRoot.y, &pointer.state) == False) {
    return std::nullopt;
  }
  return pointer;
}

}  // namespace

bool Position(SDL_Window* window, ScreenPoint& point) {
  Display* display = xlib::DisplayOf(window);
  if (display == nullptr) return false;
  const auto pointer = Query(display);
  if (!pointer) return false;
  point = pointer->position;
  return true;
}

std::optional<Uint32> HeldButtons(SDL_Window* window) {
  static const auto eventsQueued = xlib::Load<EventsQueued>("XEventsQueued");
  Display* display = xlib::DisplayOf(window);
  if (display == nullptr || eventsQueued == nullptr) return std::nullopt;
  const auto pointer = Query(display);
  // The server sends every event before the reply that follows it, so Xlib has them queued.
  if (!pointer || eventsQueued(display, QueuedAlready) > 0) return std::nullopt;
  Uint32 held = 0;
  for (const auto& [sdlMask, xMask] : kButtonMasks) {
    if ((pointer->state & xMask) != 0) held |= sdlMask;
  }
  return held;
}

void PutBackRelease(SDL_Window* window, Uint8 button) {
  static const auto putBackEvent = xlib::Load<PutBackEvent>("XPutBackEvent");
  Display* display = xlib::DisplayOf(window);
  const XID xWindow = xlib::WindowOf(window);
  if (display == nullptr || xWindow == None || putBackEvent == nullptr) return;
  // SDL places the release where it last saw the pointer, so no position is given.
  XEvent release{};
  release.xbutton.type = ButtonRelease;
  release.xbutton.display = display;
  release.xbutton.window = xWindow;
  release.xbutton.root = DefaultRootWindow(display);
  release.xbutton.time = CurrentTime;
  release.xbutton.same_screen = True;
  // X numbers the left, middle and right buttons as SDL does.
  release.xbutton.button = button;
  putBackEvent(display, &release);
}

}  // namespace twipkit::x11_pointer
