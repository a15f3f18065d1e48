// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "twipkit/Export.h"
#include "twipkit/host/values/ScreenTypes.h"

namespace twipkit {

// How many device pixels a desktop shows for each of the controls' pixels: one of 1, 1.25,
// 1.5, 2 and 3. The controls keep working in their own (logical) pixels; what reaches the
// display is mapped here, exactly: the scales are held in quarters, so no rounding error
// builds up and every int32_t coordinate maps without overflow (saturating at the ends).
//
// Device pixel d shows logical pixel floor(d / scale); logical edge l, the first device
// pixel of logical pixel l, is ceil(l * scale). A logical rectangle [l, r) is thereby the
// device rectangle [ceil(l * scale), ceil(r * scale)): exactly the device pixels whose
// logical pixel lies inside it.
class TWIPKIT_API DeviceScale {
 public:
  // Scale 1: logical and device pixels are the same.
  DeviceScale() = default;

  // The scale a name such as "1.5" or "2" gives; none unless it is one of the scales.
  static std::optional<DeviceScale> Named(std::string_view name);
  // The scale nearest factor; a tie goes to the more even count of quarters, as
  // round-half-even would (1.75 gives 2, 1.125 gives 1). NaN gives 1.
  static DeviceScale Nearest(double factor);
  // The scales' names, for messages: "1, 1.25, 1.5, 2, 3".
  static std::string Names();

  double Factor() const { return quarters_ / 4.0; }
  bool IsOne() const { return quarters_ == kOne; }
  bool operator==(const DeviceScale&) const = default;

  // The device size of a logical length: length x scale, rounded half to even.
  int32_t DeviceSize(int32_t length) const;
  // The logical pixel device pixel d shows: floor(d / scale).
  int32_t ToLogical(int32_t device) const;
  // The first device pixel of logical pixel l (an edge): ceil(l * scale).
  int32_t ToDevice(int32_t logical) const;
  // The same without narrowing, for sums that may leave 32 bits.
  int64_t ToLogical64(int64_t device) const;
  int64_t ToDevice64(int64_t logical) const;
  // The device pixel a logical point (a pen position, a baseline) falls on: logical x scale,
  // rounded half to even, where an edge would round up.
  int64_t PointToDevice64(int64_t logical) const;

  // The same, for points and rectangles on the screen around a window whose client area
  // starts at device pixel origin: the window's logical origin is the logical pixel that
  // device pixel shows, and inside the window the mapping runs from its own origin, so that
  // what the pointer is over is what the window shows there.
  ScreenPoint ToLogical(ScreenPoint device, ScreenPoint origin = {}) const;
  ScreenRect ToDevice(const ScreenRect& logical, ScreenPoint origin = {}) const;
  // The logical pixels that show in the device rectangle: the smallest logical rectangle
  // whose device rectangle holds it.
  ScreenRect Covering(const ScreenRect& device, ScreenPoint origin = {}) const;

 private:
  static constexpr int32_t kOne = 4;
  explicit DeviceScale(int32_t quarters) : quarters_(quarters) {}

  int32_t quarters_ = kOne;
};

}  // namespace twipkit
