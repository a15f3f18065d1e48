// SPDX-License-Identifier: MIT
#include "twipkit/host/sdl/SdlVideoDrivers.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "twipkit/host/sdl/NativeDesktop.h"

namespace twipkit::sdl_video_drivers {
namespace {

// SDL tries each name of the list in turn, skipping empty ones.
std::vector<std::string> NamesIn(const std::string& requested) {
  std::vector<std::string> names;
  size_t start = 0;
  // A missing comma counts as one at the end of the string. For "x11,,wayland" (12 characters) the
  // commas at 3 and 4 give "x11" and an empty piece that is dropped, then "wayland" runs from 5 to
  // 12, and start becomes 13, which ends the loop.
  while (start <= requested.size()) {
    const size_t comma = std::min(requested.find(',', start), requested.size());
    if (comma > start) names.push_back(requested.substr(start, comma - start));
    start = comma + 1;
  }
  return names;
}

// Case is ignored, so a request for "X11" matches a built driver "x11".
bool Known(const std::string& name, const std::vector<std::string>& built) {
  return std::any_of(built.begin(), built.end(), [&name](const std::string& driver) {
    return SDL_strcasecmp(driver.c_str(), name.c_str()) == 0;
  });
}

// "a", "a" and "b", "a", "b" and "c"
std::string Listed(const std::vector<std::string>& names, const char* quote) {
  std::string listed;
  for (size_t index = 0; index < names.size(); ++index) {
    // The separator goes before a name, so with three names index 1 gets ", " and index 2, the
    // last, gets " and ".
    if (index > 0) listed += index + 1 == names.size() ? " and " : ", ";
    listed += quote + names[index] + quote;
  }
  return listed;
}

}  // namespace

std::vector<std::string> Built() {
  std::vector<std::string> drivers;
  for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index) {
    // SDL returns null for an index it does not have, and a std::string must not be made from
    // null.
    if (const char* name = SDL_GetVideoDriver(index)) drivers.emplace_back(name);
  }
  return drivers;
}

std::optional<std::string> UnknownRequest(const std::string& requested,
                                          const std::vector<std::string>& built) {
  const std::vector<std::string> names = NamesIn(requested);
  // One known name is enough, since SDL moves on to the next when one fails: "foo,x11" is accepted
  // wherever x11 is built in.
  if (names.empty() || std::any_of(names.begin(), names.end(), [&built](const std::string& name) {
        return Known(name, built);
      })) {
    return std::nullopt;
  }
  // With "foo,bar" requested and x11 and wayland built, the result reads: SDL's video drivers
  // "foo" and "bar" do not exist (SDL has x11 and wayland).
  const std::string there = built.empty() ? "SDL has none" : "SDL has " + Listed(built, "");
  if (names.size() == 1) {
    return "SDL's video driver " + Listed(names, "\"") + " does not exist (" + there + ")";
  }
  return "SDL's video drivers " + Listed(names, "\"") + " do not exist (" + there + ")";
}

std::optional<std::string> UnknownRequest() {
  // SDL_GetHint prefers the environment variable unless the hint was set with override priority,
  // and gives null when neither is set.
  const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return requested != nullptr ? UnknownRequest(requested, Built()) : std::nullopt;
}

std::vector<std::string> Requested() {
  const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return requested != nullptr ? NamesIn(requested) : std::vector<std::string>{};
}

void Choose(const std::string& requested, bool waylandReachable) {
  if (!requested.empty()) {
    // Override priority is needed here: at normal priority SDL refuses the hint while the
    // environment variable is set.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, requested.c_str(), SDL_HINT_OVERRIDE);
    return;
  }
  // SDL_VIDEODRIVER, when set, takes precedence over this hint by itself.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, native_desktop::DefaultVideoDrivers(waylandReachable).c_str());
}

}  // namespace twipkit::sdl_video_drivers
