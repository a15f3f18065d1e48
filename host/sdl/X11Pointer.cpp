#include "host/sdl/X11Pointer.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

namespace twipkit::x11_pointer {
namespace {

using QueryPointer = Bool (*)(Display*, ::Window, ::Window*, ::Window*, int*, int*, int*, int*,
                              unsigned int*);

// SDL links Xlib already; taking the function from that same library keeps the program
// from linking it a second way.
QueryPointer LoadQueryPointer() {
  void* xlib = SDL_LoadObject("libX11.so.6");
  if (xlib == nullptr) return nullptr;
  return reinterpret_cast<QueryPointer>(SDL_LoadFunction(xlib, "XQueryPointer"));
}

}  // namespace

bool Position(SDL_Window* window, ScreenPoint& point) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
      info.subsystem != SDL_SYSWM_X11) {
    return false;
  }
  static const QueryPointer queryPointer = LoadQueryPointer();
  if (queryPointer == nullptr) return false;
  Display* display = info.info.x11.display;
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
