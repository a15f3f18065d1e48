// SPDX-License-Identifier: MIT
#include "twipkit/host/sdl/X11ErrorFilter.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xproto.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "twipkit/host/sdl/Xlib.h"

namespace twipkit::x11_error_filter {
namespace {

using SetErrorHandler = XErrorHandler (*)(XErrorHandler);
using SetIOErrorHandler = XIOErrorHandler (*)(XIOErrorHandler);

// The handler that was in place before the filter, which gets each error the filter does not drop;
// null until the filter is installed.
XErrorHandler g_replaced = nullptr;

struct LostConnectionEnding {
  std::string program;
  int status;
};

// Holds an empty name and status 1 until EndOnLostConnection sets both. Xlib passes its handlers
// no data of ours, so EndAtOnce reads them from here.
LostConnectionEnding& Ending() {
  static LostConnectionEnding ending{"", 1};
  return ending;
}

struct WatchedWindow {
  XID id;
  // Goes from false to true only: an id once seen destroyed stays so.
  bool gone;
};

std::vector<WatchedWindow>& Watched() {
  static std::vector<WatchedWindow> watched;
  return watched;
}

// The pointer leads into the vector, and a later Watch may move its elements, so use it at once
// and don't keep it.
WatchedWindow* Find(XID id) {
  auto& watched = Watched();
  const auto found = std::find_if(watched.begin(), watched.end(),
                                  [id](const WatchedWindow& window) { return window.id == id; });
  return found != watched.end() ? &*found : nullptr;
}

int DropErrorsOfDestroyedWindows(Display* display, XErrorEvent* error) {
  // A frame presented to a window destroyed a moment before fails as a bad drawable.
  if (error->error_code == BadWindow || error->error_code == BadDrawable) {
    // Watched windows are looked up before the request is: a failed message to one of them must
    // mark it gone, not just be dropped.
    if (WatchedWindow* ours = Find(error->resourceid)) {
      ours->gone = true;
      return 0;
    }
    if (error->request_code == X_SendEvent) return 0;
  }
  return g_replaced != nullptr ? g_replaced(display, error) : 0;
}

// Xlib ends the program itself should this return, so it never does. Nothing here talks
// to the server, and _exit runs no exit handlers that might.
[[noreturn]] int EndAtOnce(Display* display) {
  const LostConnectionEnding& ending = Ending();
  const std::string line = ending.program + ": lost the connection to the X display \"" +
                           DisplayString(display) + "\"\n";
  // Nothing is left to do if even stderr is gone.
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
  _exit(ending.status);
}

}  // namespace

void TolerateMessagesToDestroyedWindows() {
  static bool installed = false;
  // Installing twice would make g_replaced the filter itself, which would then call itself without
  // end on the first error it passes on. The flag is set only after success, so a call that found
  // no Xlib can be repeated.
  if (installed) return;
  const auto setErrorHandler = xlib::Load<SetErrorHandler>("XSetErrorHandler");
  if (setErrorHandler == nullptr) return;
  g_replaced = setErrorHandler(DropErrorsOfDestroyedWindows);
  installed = true;
}

void EndOnLostConnection(const std::string& program, int status) {
  Ending() = {program, status};
  if (const auto setIOErrorHandler = xlib::Load<SetIOErrorHandler>("XSetIOErrorHandler")) {
    setIOErrorHandler(EndAtOnce);
  }
}

void Watch(SDL_Window* window) {
  const XID id = xlib::WindowOf(window);
  // None is kept out of the list, so Gone, which looks up None for a window not on X, finds
  // nothing and answers false.
  if (id != None && Find(id) == nullptr) Watched().push_back({id, false});
}

bool Gone(SDL_Window* window) {
  const WatchedWindow* watched = Find(xlib::WindowOf(window));
  return watched != nullptr && watched->gone;
}

void NoticeDestroyed(const SDL_SysWMmsg& message) {
  if (message.subsystem != SDL_SYSWM_X11) return;
  const XEvent& event = message.msg.x11.event;
  if (event.type != DestroyNotify) return;
  if (WatchedWindow* ours = Find(event.xdestroywindow.window)) ours->gone = true;
}

void PrepareDestroy(SDL_Window* window) {
  using PutBackEvent = int (*)(Display*, XEvent*);
  static const auto putBackEvent = xlib::Load<PutBackEvent>("XPutBackEvent");
  Display* const display = xlib::DisplayOf(window);
  // A window still alive gets its unmap notice from the server, so a made-up one would be left
  // over in the queue.
  if (display == nullptr || putBackEvent == nullptr || !Gone(window)) return;
  XEvent unmapped{};
  unmapped.xunmap.type = UnmapNotify;
  unmapped.xunmap.display = display;
  unmapped.xunmap.event = xlib::WindowOf(window);
  unmapped.xunmap.window = unmapped.xunmap.event;
  // Xlib copies the event into its queue, so a local one will do.
  putBackEvent(display, &unmapped);
}

}  // namespace twipkit::x11_error_filter
