#include "host/sdl/X11ErrorFilter.h"

#include <SDL2/SDL.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace twipkit::x11_error_filter {
namespace {

using SetErrorHandler = XErrorHandler (*)(XErrorHandler);

XErrorHandler g_replaced = nullptr;

int DropMessagesToDestroyedWindows(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return g_replaced != nullptr ? g_replaced(display, error) : 0;
}

}  // namespace

void TolerateMessagesToDestroyedWindows() {
  static bool installed = false;
  if (installed) return;
  // SDL links Xlib already; loading it through SDL gives that same library, with the one
  // error handler SDL's connections use, without linking it a second way.
  void* xlib = SDL_LoadObject("libX11.so.6");
  if (xlib == nullptr) return;
  const auto setErrorHandler =
      reinterpret_cast<SetErrorHandler>(SDL_LoadFunction(xlib, "XSetErrorHandler"));
  if (setErrorHandler == nullptr) return;
  g_replaced = setErrorHandler(DropMessagesToDestroyedWindows);
  installed = true;
}

}  // namespace twipkit::x11_error_filter
