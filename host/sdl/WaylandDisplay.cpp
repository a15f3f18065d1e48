// SPDX-License-Identifier: MIT
#include "twipkit/host/sdl/WaylandDisplay.h"

#include <SDL2/SDL_syswm.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cstdlib>
#include <cstring>

namespace twipkit::wayland_display {
namespace {

// Where the compositor listens: WAYLAND_DISPLAY as a path, or a name in XDG_RUNTIME_DIR.
std::string SocketPath() {
  std::string name = Name();
  if (!name.empty() && name.front() == '/') return name;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  // Without a runtime directory the path is empty, which Reachable takes as no compositor.
  return runtime != nullptr ? std::string(runtime) + "/" + name : std::string();
}

void NoteGlobal(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
  // data is the bool that HasSeat passes when it adds the listener.
  if (std::strcmp(interface, "wl_seat") == 0) *static_cast<bool*>(data) = true;
}

// Does nothing, but the listener needs it: libwayland aborts on an event whose handler is null.
void NoteGlobalRemoved(void*, wl_registry*, uint32_t) {}

}  // namespace

std::string Name() {
  const char* name = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as unset.
  return name != nullptr && *name != '\0' ? name : "wayland-0";
}

bool Reachable() {
  // A socket handed over by whoever started the program is a compositor already reached.
  if (std::getenv("WAYLAND_SOCKET") != nullptr) return true;
  const std::string path = SocketPath();
  sockaddr_un address{};
  // The path must leave room for its terminating null, which the copy below includes: where
  // sun_path has 108 bytes, 107 characters is the longest path accepted.
  if (path.empty() || path.size() >= sizeof(address.sun_path)) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (connection < 0) return false;
  // Connecting is the whole test; nothing is sent, and the socket is closed either way.
  const bool answered =
      connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  close(connection);
  return answered;
}

bool HasSeat() {
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) return false;
  bool seat = false;
  wl_registry* registry = wl_display_get_registry(display);
  static const wl_registry_listener listener = {NoteGlobal, NoteGlobalRemoved};
  wl_registry_add_listener(registry, &listener, &seat);
  // Blocks until the compositor has handled the registry request, so its globals have been
  // announced and seat is settled when this returns.
  wl_display_roundtrip(display);
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return seat;
}

bool Lost(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL requires the version to be filled in before SDL_GetWindowWMInfo, which fails otherwise.
  SDL_VERSION(&info.version);
  // The subsystem is checked before info.wl is read, because it shares a union with the other
  // systems' handles.
  if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
      info.subsystem != SDL_SYSWM_WAYLAND) {
    return false;
  }
  return wl_display_get_error(info.info.wl.display) != 0;
}

}  // namespace twipkit::wayland_display
