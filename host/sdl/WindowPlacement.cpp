// SPDX-License-Identifier: MIT
#include "twipkit/host/sdl/WindowPlacement.h"

namespace twipkit::window_placement {
namespace {

// The start of a span of length inside [first, end): centred as SDL centres, rounded
// toward the start, and at first when the span does not fit.
int32_t CentredStart(int32_t length, int32_t first, int32_t end) {
  const int64_t room = int64_t{end} - first - length;
  return room > 0 ? static_cast<int32_t>(first + room / 2) : first;
}

}  // namespace

ScreenPoint Centred(int32_t width, int32_t height, const ScreenRect& usable) {
  return {CentredStart(width, usable.Left, usable.Right),
          CentredStart(height, usable.Top, usable.Bottom)};
}

}  // namespace twipkit::window_placement
