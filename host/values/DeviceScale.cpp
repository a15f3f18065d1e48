// SPDX-License-Identifier: MIT
#include "twipkit/host/values/DeviceScale.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>

#include "twipkit/host/values/Numeric.h"

namespace twipkit {
namespace {

// Every scale there is, in quarters, smallest first.
constexpr std::array<int32_t, 5> kQuarters = {4, 5, 6, 8, 12};

// Division rounding toward minus infinity, for a positive divisor.
int64_t FloorDivide(int64_t value, int64_t divisor) {
  // Integer division drops the fraction toward zero, so only a negative remainder needs the step
  // down: -5 / 4 gives -1 with remainder -1, hence -2.
  const int64_t quotient = value / divisor;
  return value % divisor < 0 ? quotient - 1 : quotient;
}

// Negating twice turns the floor into a ceiling: for 5 / 4, the floor of -5 / 4 is -2, which gives
// 2.
int64_t CeilDivide(int64_t value, int64_t divisor) { return -FloorDivide(-value, divisor); }

std::string QuartersName(int32_t quarters) {
  std::string name = std::to_string(quarters / 4);
  switch (quarters % 4) {
    case 1:
      return name + ".25";
    case 2:
      return name + ".5";
    case 3:
      return name + ".75";
    default:
      return name;
  }
}

}  // namespace

std::optional<DeviceScale> DeviceScale::Named(std::string_view name) {
  double factor = 0.0;
  const char* end = name.data() + name.size();
  const auto read = std::from_chars(name.data(), end, factor);
  // The whole name must be consumed, so "1.5x" gives none although its start parses.
  if (name.empty() || read.ec != std::errc() || read.ptr != end) return std::nullopt;
  for (const int32_t quarters : kQuarters) {
    // Quarters are exact in binary floating point, so equality is dependable; "1.50" matches 6
    // quarters, while "1.75" matches nothing.
    if (factor == quarters / 4.0) return DeviceScale(quarters);
  }
  return std::nullopt;
}

DeviceScale DeviceScale::Nearest(double factor) {
  // NaN must leave before the clamp and the comparisons below, which it would pass through
  // unordered; infinities are clamped to the end scales.
  if (std::isnan(factor)) return {};
  factor = std::clamp(factor, kQuarters.front() / 4.0, kQuarters.back() / 4.0);
  int32_t best = kQuarters.front();
  for (const int32_t quarters : kQuarters) {
    const double distance = std::fabs(factor - quarters / 4.0);
    const double bestDistance = std::fabs(factor - best / 4.0);
    // More trailing zero bits means more even: 1.75 lies midway between 6 quarters (one zero) and
    // 8 (three), so 8 wins; 2.5 lies between 8 and 12 (two), so 8 stays.
    const bool moreEven = std::countr_zero(static_cast<uint32_t>(quarters)) >
                          std::countr_zero(static_cast<uint32_t>(best));
    if (distance < bestDistance || (distance == bestDistance && moreEven)) best = quarters;
  }
  return DeviceScale(best);
}

std::string DeviceScale::Names() {
  std::string names;
  for (const int32_t quarters : kQuarters) {
    names += (names.empty() ? "" : ", ") + QuartersName(quarters);
  }
  return names;
}

int64_t DeviceScale::ToLogical64(int64_t device) const {
  return FloorDivide(device * kOne, quarters_);
}

int64_t DeviceScale::ToDevice64(int64_t logical) const {
  return CeilDivide(logical * quarters_, kOne);
}

int64_t DeviceScale::PointToDevice64(int64_t logical) const {
  // Quarters: a remainder of two is the half, which goes to the even neighbour.
  const int64_t quarters = logical * quarters_;
  const int64_t whole = FloorDivide(quarters, kOne);
  const int64_t rest = quarters - whole * kOne;
  // At 1.25, logical 2 is 10 quarters, whole 2 and rest 2, and stays at the even 2; logical 6 is
  // 30 quarters, whole 7 and rest 2, and goes up to 8.
  return rest > 2 || (rest == 2 && (whole & 1) != 0) ? whole + 1 : whole;
}

int32_t DeviceScale::DeviceSize(int32_t length) const {
  return NarrowToInt32(PointToDevice64(length));
}

int32_t DeviceScale::ToLogical(int32_t device) const { return NarrowToInt32(ToLogical64(device)); }

int32_t DeviceScale::ToDevice(int32_t logical) const { return NarrowToInt32(ToDevice64(logical)); }

ScreenPoint DeviceScale::ToLogical(ScreenPoint device, ScreenPoint origin) const {
  const auto axis = [this](int32_t at, int32_t from) {
    // Origin and offset are floored separately, so the result can differ from mapping the point
    // directly: at 1.5 with origin 1, device 3 gives 0 + 1 = 1, not 2. Widening first keeps the
    // subtraction from overflowing.
    return NarrowToInt32(ToLogical64(from) + ToLogical64(int64_t{at} - from));
  };
  return {axis(device.x, origin.x), axis(device.y, origin.y)};
}

ScreenRect DeviceScale::ToDevice(const ScreenRect& logical, ScreenPoint origin) const {
  const auto edge = [this](int32_t at, int32_t from) {
    // Undoes the same split: at 1.5 with origin 1, logical edge 1 lands on 1 + ceil(1.5) = 3.
    return NarrowToInt32(from + ToDevice64(int64_t{at} - ToLogical64(from)));
  };
  return {edge(logical.Left, origin.x), edge(logical.Top, origin.y), edge(logical.Right, origin.x),
          edge(logical.Bottom, origin.y)};
}

ScreenRect DeviceScale::Covering(const ScreenRect& device, ScreenPoint origin) const {
  // An empty rectangle must not reach the last-pixel step: at 1.5, Left = Right = 4 would give
  // first 2 and last 2, a logical pixel wide.
  if (device.Empty()) {
    const ScreenPoint at = ToLogical({device.Left, device.Top}, origin);
    return {at.x, at.y, at.x, at.y};
  }
  // The last device pixel's logical pixel, and one past it.
  const ScreenPoint first = ToLogical({device.Left, device.Top}, origin);
  const ScreenPoint last = ToLogical({device.Right - 1, device.Bottom - 1}, origin);
  return {first.x, first.y, NarrowToInt32(int64_t{last.x} + 1), NarrowToInt32(int64_t{last.y} + 1)};
}

}  // namespace twipkit
