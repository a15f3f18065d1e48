// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace twipkit::sdl_video_drivers {

// The video drivers this SDL was built with, in the order it tries them.
std::vector<std::string> Built();

// When requested, a list of driver names as SDL_VIDEODRIVER takes it (comma-separated, in
// any case), names none of the built drivers: which it names, in words for the user, and
// the drivers there are. Nothing when it names one of them or names nothing.
std::optional<std::string> UnknownRequest(const std::string& requested,
                                          const std::vector<std::string>& built);

// The same for the drivers SDL was asked for, through SDL_VIDEODRIVER or its hint.
std::optional<std::string> UnknownRequest();

// The drivers SDL will try, in order: those asked for by name, through SDL_VIDEODRIVER or
// its hint, or none.
std::vector<std::string> Requested();

// Asks SDL for the driver to use: requested (a program's option) over SDL_VIDEODRIVER over
// the desktop's own, which is Wayland where a compositor answers (under XWayland the
// pointer cannot be confined) and X11 otherwise.
void Choose(const std::string& requested, bool waylandReachable);

}  // namespace twipkit::sdl_video_drivers
