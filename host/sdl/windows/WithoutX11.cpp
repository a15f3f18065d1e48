// SPDX-License-Identifier: MIT
// On Windows there is no X server and no Wayland compositor: each helper answers as it does
// on Linux for a window that is on neither, so SDL's own view of the desktop is used (its
// global pointer, its window position, its wait for events), and Windows itself holds the
// pointer in a confinement and reports every release while a button is held.
#include "twipkit/host/sdl/WaylandDisplay.h"
#include "twipkit/host/sdl/X11ErrorFilter.h"
#include "twipkit/host/sdl/X11Pointer.h"
#include "twipkit/host/sdl/X11Resources.h"
#include "twipkit/host/sdl/X11Title.h"
#include "twipkit/host/sdl/X11Wait.h"
#include "twipkit/host/sdl/X11Window.h"

namespace twipkit {

namespace x11_error_filter {
void TolerateMessagesToDestroyedWindows() {}
void EndOnLostConnection(const std::string& /*program*/, int /*status*/) {}
void Watch(SDL_Window* /*window*/) {}
bool Gone(SDL_Window* /*window*/) { return false; }
void NoticeDestroyed(const SDL_SysWMmsg& /*message*/) {}
void PrepareDestroy(SDL_Window* /*window*/) {}
}  // namespace x11_error_filter

namespace x11_pointer {
bool Position(SDL_Window* /*window*/, ScreenPoint& /*point*/) { return false; }
std::optional<Uint32> HeldButtons(SDL_Window* /*window*/) { return std::nullopt; }
void PutBackRelease(SDL_Window* /*window*/, Uint8 /*button*/) {}
}  // namespace x11_pointer

namespace x11_resources {
std::optional<std::string> ManagerString() { return std::nullopt; }
void WatchChanges(SDL_Window* /*window*/) {}
bool Changed(const SDL_SysWMmsg& /*message*/) { return false; }
}  // namespace x11_resources

namespace x11_title {
// SDL gives the window its caption, in UTF-16 as Windows wants it.
void Set(SDL_Window* /*window*/, std::string_view /*caption*/) {}
}  // namespace x11_title

namespace x11_wait {
Woken ForInput(SDL_Window* /*window*/, int /*timeoutMillis*/) { return Woken::kNotX11; }
void ForLostConnection(SDL_Window* /*window*/, int /*timeoutMillis*/) {}
}  // namespace x11_wait

namespace x11_window {
std::optional<ScreenPoint> ClientOrigin(SDL_Window* /*window*/) { return std::nullopt; }
bool OnXWayland(SDL_Window* /*window*/) { return false; }
bool MayHaveMoved(const SDL_SysWMmsg& /*message*/) { return false; }
bool Reparented(const SDL_SysWMmsg& /*message*/) { return false; }
void WatchFrames(SDL_Window* /*window*/) {}
}  // namespace x11_window

namespace wayland_display {
std::string Name() { return {}; }
bool Reachable() { return false; }
bool HasSeat() { return false; }
bool Lost(SDL_Window* /*window*/) { return false; }
}  // namespace wayland_display

}  // namespace twipkit
