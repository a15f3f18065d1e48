// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "twipkit/host/values/ScreenTypes.h"

namespace twipkit::window_placement {

// Where a new window of width x height device pixels opens: centred on the usable part of its
// display, but never with its top-left corner off it, so a window larger than that area
// still shows its top-left part (its title bar, under a window manager).
ScreenPoint Centred(int32_t width, int32_t height, const ScreenRect& usable);

}  // namespace twipkit::window_placement
