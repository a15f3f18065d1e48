#include "host/sdl/X11Window.h"

#include <SDL2/SDL_syswm.h>

#include "host/sdl/Xlib.h"

namespace twipkit::x11_window {
namespace {

using TranslateCoordinates = Bool (*)(Display*, ::Window, ::Window, int, int, int*, int*,
                                      ::Window*);

}  // namespace

std::optional<ScreenPoint> ClientOrigin(SDL_Window* window) {
  static const auto translate = xlib::Load<TranslateCoordinates>("XTranslateCoordinates");
  Display* display = xlib::DisplayOf(window);
  const XID own = xlib::WindowOf(window);
  if (display == nullptr || own == None || translate == nullptr) return std::nullopt;
  ScreenPoint origin;
  ::Window child = None;
  if (translate(display, own, DefaultRootWindow(display), 0, 0, &origin.x, &origin.y, &child) ==
      False) {
    return std::nullopt;
  }
  return origin;
}

bool MayHaveMoved(const SDL_SysWMmsg& message) {
  if (message.subsystem != SDL_SYSWM_X11) return false;
  switch (message.msg.x11.event.type) {
    case ConfigureNotify:
    case ReparentNotify:
    case MapNotify:
    case GravityNotify:
      return true;
    default:
      return false;
  }
}

}  // namespace twipkit::x11_window
