// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

// The X server's resource database, as desktops set it for their programs (xrdb).
namespace twipkit::x11_resources {

// The resource manager string of the display SDL opened (DISPLAY): "name:\tvalue" lines;
// none when SDL is not on X or the server holds no resources.
std::optional<std::string> ManagerString();

}  // namespace twipkit::x11_resources
