// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "twipkit/Export.h"

namespace twipkit {

// Whole notches out of turns of a mouse wheel, positive away from the user. A fine-grained
// wheel reports a notch in parts, which add up here; a turn the other way first drops what
// was left over, so a change of direction acts at once.
class TWIPKIT_API WheelNotches {
 public:
  // Text views scroll this many lines for each notch.
  static constexpr int32_t kLinesPerNotch = 3;

  // The whole notches that this turn completes; the fraction left over waits for the next.
  int32_t Add(float turn);

 private:
  double pending_ = 0.0;
};

}  // namespace twipkit
