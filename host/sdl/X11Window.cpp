// SPDX-License-Identifier: MIT
#include "twipkit/host/sdl/X11Window.h"

#include <SDL2/SDL_syswm.h>
#include <X11/extensions/Xrandr.h>

#include <string_view>

#include "twipkit/host/sdl/Xlib.h"

namespace twipkit::x11_window {
namespace {

using TranslateCoordinates = Bool (*)(Display*, ::Window, ::Window, int, int, int*, int*,
                                      ::Window*);

// Xwayland from 23.1 on offers an extension of that name.
bool HasXWaylandExtension(Display* display) {
  using QueryExtension = Bool (*)(Display*, const char*, int*, int*, int*);
  static const auto queryExtension = xlib::Load<QueryExtension>("XQueryExtension");
  int opcode = 0;
  int firstEvent = 0;
  int firstError = 0;
  // Only the presence of the extension counts; the three numbers are taken because the call has to
  // write them somewhere.
  return queryExtension != nullptr &&
         queryExtension(display, "XWAYLAND", &opcode, &firstEvent, &firstError) == True;
}

// Every Xwayland names its screens' outputs XWAYLAND0, XWAYLAND1, ... Xrandr is taken as SDL
// takes it, loaded when needed.
bool NamesXWaylandOutput(Display* display) {
  using GetResources = XRRScreenResources* (*)(Display*, ::Window);
  using GetOutputInfo = XRROutputInfo* (*)(Display*, XRRScreenResources*, RROutput);
  using FreeResources = void (*)(XRRScreenResources*);
  using FreeOutputInfo = void (*)(XRROutputInfo*);
  // Loaded on the first call and kept for the life of the process, as the function pointers below,
  // static too, lead into it. A failed load is not tried again.
  static void* const randr = SDL_LoadObject("libXrandr.so.2");
  if (randr == nullptr) return false;
  const auto load = [](const char* name) { return SDL_LoadFunction(randr, name); };
  static const auto getResources =
      reinterpret_cast<GetResources>(load("XRRGetScreenResourcesCurrent"));
  static const auto getOutputInfo = reinterpret_cast<GetOutputInfo>(load("XRRGetOutputInfo"));
  static const auto freeResources = reinterpret_cast<FreeResources>(load("XRRFreeScreenResources"));
  static const auto freeOutputInfo = reinterpret_cast<FreeOutputInfo>(load("XRRFreeOutputInfo"));
  // All four are needed before the first call, since whatever the getters return has to be freed.
  if (getResources == nullptr || getOutputInfo == nullptr || freeResources == nullptr ||
      freeOutputInfo == nullptr) {
    return false;
  }
  // The "Current" call returns what the server already knows, without having it probe the outputs
  // anew, which can be slow.
  XRRScreenResources* resources = getResources(display, DefaultRootWindow(display));
  if (resources == nullptr) return false;
  bool named = false;
  for (int index = 0; index < resources->noutput && !named; ++index) {
    XRROutputInfo* output = getOutputInfo(display, resources, resources->outputs[index]);
    if (output == nullptr) continue;
    // The name is part of output, so it is compared before output is freed. Only the prefix
    // counts: XWAYLAND0 and XWAYLAND12 match, HDMI-1 does not.
    named = output->name != nullptr && std::string_view(output->name).starts_with("XWAYLAND");
    freeOutputInfo(output);
  }
  // The loop reads its output ids from resources, so this is freed last.
  freeResources(resources);
  return named;
}

}  // namespace

std::optional<ScreenPoint> ClientOrigin(SDL_Window* window) {
  static const auto translate = xlib::Load<TranslateCoordinates>("XTranslateCoordinates");
  Display* display = xlib::DisplayOf(window);
  const XID own = xlib::WindowOf(window);
  if (display == nullptr || own == None || translate == nullptr) return std::nullopt;
  ScreenPoint origin;
  ::Window child = None;
  // The server adds up the offsets of all windows in between: a client area at (4, 24) in a frame
  // at (100, 80) gives (104, 104). The call waits for the server's reply.
  if (translate(display, own, DefaultRootWindow(display), 0, 0, &origin.x, &origin.y, &child) ==
      False) {
    return std::nullopt;
  }
  return origin;
}

bool OnXWayland(SDL_Window* window) {
  Display* display = xlib::DisplayOf(window);
  // The extension is asked for first, as one short query; the outputs are listed only when it is
  // absent, as on an older Xwayland.
  return display != nullptr && (HasXWaylandExtension(display) || NamesXWaylandOutput(display));
}

bool Reparented(const SDL_SysWMmsg& message) {
  return message.subsystem == SDL_SYSWM_X11 && message.msg.x11.event.type == ReparentNotify;
}

// Climbs from the window through its parents up to the root, selecting notices on each one passed.
// Only the frames of this moment are covered: after a reparenting, which Reparented tells of, the
// new ones need another call.
void WatchFrames(SDL_Window* window) {
  using QueryTree = Status (*)(Display*, ::Window, ::Window*, ::Window*, ::Window**, unsigned int*);
  using SelectInput = int (*)(Display*, ::Window, long);
  using Free = int (*)(void*);
  static const auto queryTree = xlib::Load<QueryTree>("XQueryTree");
  static const auto selectInput = xlib::Load<SelectInput>("XSelectInput");
  static const auto free = xlib::Load<Free>("XFree");
  Display* display = xlib::DisplayOf(window);
  ::Window current = xlib::WindowOf(window);
  if (display == nullptr || current == None || queryTree == nullptr || selectInput == nullptr ||
      free == nullptr) {
    return;
  }
  for (;;) {
    ::Window root = None;
    ::Window parent = None;
    ::Window* children = nullptr;
    unsigned int count = 0;
    if (queryTree(display, current, &root, &parent, &children, &count) == 0) return;
    // Xlib allocates the list of children, which comes with the parent whether wanted or not, and
    // leaves freeing it to the caller.
    if (children != nullptr) free(children);
    // A window directly on the root has no frame, so nothing is selected for it; the root itself
    // is left as it was.
    if (parent == None || parent == root) return;
    // Each client has its own event mask on a window, so this leaves alone what the window manager
    // selected on its frame.
    selectInput(display, parent, StructureNotifyMask);
    current = parent;
  }
}

// The event's window is not compared with any other, so a notice about a different window counts
// too. True is a hint to ask ClientOrigin again, not proof of a move.
bool MayHaveMoved(const SDL_SysWMmsg& message) {
  if (message.subsystem != SDL_SYSWM_X11) return false;
  switch (message.msg.x11.event.type) {
    case ConfigureNotify:
    case ReparentNotify:
    case MapNotify:
    // Sent when a window shifts because its parent was resized.
    case GravityNotify:
      return true;
    default:
      return false;
  }
}

}  // namespace twipkit::x11_window
