// SPDX-License-Identifier: MIT
#include "twipkit/host/pixels/DeviceMapping.h"

#include "twipkit/host/values/Numeric.h"

namespace twipkit {

// Converts between logical and device pixels for a band of a window. Vertical conversions add the
// band's offset before scaling and take it off afterwards, so rounding happens in window rows;
// horizontal ones need no offset. At scale 1.5 with top 1, deviceTop_ is 2 and logical row 1
// starts at 3 - 2 = 1, where scaling it alone would give 2.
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
  // An empty rectangle has no last pixel to derive the far edges from.
  if (IsOne() || device.Empty()) return device;
  // One past the logical pixel of the last device pixel.
  return {NarrowToInt32(LogicalX(device.left)), NarrowToInt32(LogicalY(device.top)),
          NarrowToInt32(LogicalX(int64_t{device.right} - 1) + 1),
          NarrowToInt32(LogicalY(int64_t{device.bottom} - 1) + 1)};
}

int64_t DeviceMapping::LogicalY(int64_t device) const {
  return scale_.ToLogical64(device + deviceTop_) - top_;
}

int64_t DeviceMapping::PointY(int64_t logical) const {
  return scale_.PointToDevice64(logical + top_) - deviceTop_;
}

}  // namespace twipkit
