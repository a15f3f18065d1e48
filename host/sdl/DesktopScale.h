// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

#include "twipkit/host/values/DeviceScale.h"

namespace twipkit {

// The scale the desktop asks its programs to draw at: on X11 from Xft.dpi in the server's
// resources (96 dpi is scale 1), snapped to the nearest scale there is; 1 where the desktop
// says nothing. A Wayland compositor scales the window itself: SDL's window surface keeps
// the window's logical size there, even for a high-DPI window whose drawable is larger, so
// drawing it larger again would only make it too big, and the scale there is 1.
class DesktopScale {
 public:
  // The scale asked for when there is one, else the desktop's as it is now. SDL's video
  // subsystem must be initialised.
  static DeviceScale Now(std::optional<DeviceScale> asked);
  // The scale Xft.dpi gives in a resource manager string; none without a usable one.
  static std::optional<DeviceScale> FromResources(std::string_view resources);

 private:
  static constexpr double kBaseDpi = 96.0;
};

}  // namespace twipkit
