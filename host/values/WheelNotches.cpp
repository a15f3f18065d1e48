// SPDX-License-Identifier: MIT
#include "twipkit/host/values/WheelNotches.h"

#include <cmath>

#include "twipkit/host/values/Numeric.h"

namespace twipkit {
namespace {

// Fractions of a notch given as floats need not add up to exactly 1 (0.1 ten times); a sum
// this close to a whole number counts as it.
constexpr double kWholeTolerance = 1e-6;

}  // namespace

int32_t WheelNotches::Add(float turn) {
  if (!std::isfinite(turn)) return 0;
  if ((turn < 0.0f && pending_ > 0.0) || (turn > 0.0f && pending_ < 0.0)) pending_ = 0.0;
  pending_ += turn;
  const double whole = std::trunc(pending_ + std::copysign(kWholeTolerance, pending_));
  pending_ -= whole;
  if (std::fabs(pending_) < kWholeTolerance) pending_ = 0.0;
  return SaturateTo<int32_t>(whole);
}

}  // namespace twipkit
