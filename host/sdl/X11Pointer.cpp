#include "host/sdl/X11Pointer.h"

#include "host/sdl/Xlib.h"

namespace twipkit::x11_pointer {
namespace {

using QueryPointer = Bool (*)(Display*, ::Window, ::Window*, ::Window*, int*, int*, int*, int*,
                              unsigned int*);

}  // namespace

bool Position(SDL_Window* window, ScreenPoint& point) {
  static const auto queryPointer = xlib::Load<QueryPointer>("XQueryPointer");
  Display* display = xlib::DisplayOf(window);
  if (display == nullptr || queryPointer == nullptr) return false;
  ::Window root = None;
  ::Window child = None;
  int rootX = 0;
  int rootY = 0;
  int windowX = 0;
  int windowY = 0;
  unsigned int buttons = 0;
  if (queryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &windowX,
                   &windowY, &buttons) == False) {
    return false;
  }
  point = {rootX, rootY};
  return true;
}

}  // namespace twipkit::x11_pointer
