// SPDX-License-Identifier: MIT
#include "twipkit/host/pixels/DeviceMapping.h"

#include "twipkit/host/values/Numeric.h"

namespace twipkit {

DeviceMapping::DeviceMapping(DeviceScale scale, int32_t top)
    : scale_(scale), top_(top), deviceTop_(scale.ToDevice64(top)) {}

int32_t DeviceMapping::Edge(int64_t logical, int64_t offset, int64_t deviceOffset) const {
  return NarrowToInt32(scale_.ToDevice64(logical + offset) - deviceOffset);
}

PixelRect DeviceMapping::ToDevice(PixelRect logical) const {
  if (IsOne()) return logical;
  return {Edge(logical.left, 0, 0), Edge(logical.top, top_, deviceTop_), Edge(logical.right, 0, 0),
          Edge(logical.bottom, top_, deviceTop_)};
}

PixelRect DeviceMapping::Covering(PixelRect device) const {
  if (IsOne() || device.Empty()) return device;
  const auto first = [this](int64_t at, int64_t offset, int64_t deviceOffset) {
    return NarrowToInt32(scale_.ToLogical64(at + deviceOffset) - offset);
  };
  // One past the logical pixel of the last device pixel.
  const auto past = [&](int64_t at, int64_t offset, int64_t deviceOffset) {
    return NarrowToInt32(int64_t{first(at - 1, offset, deviceOffset)} + 1);
  };
  return {first(device.left, 0, 0), first(device.top, top_, deviceTop_), past(device.right, 0, 0),
          past(device.bottom, top_, deviceTop_)};
}

int64_t DeviceMapping::PointY(int64_t logical) const {
  return scale_.PointToDevice64(logical + top_) - deviceTop_;
}

}  // namespace twipkit
