// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "twipkit/Export.h"
#include "twipkit/host/pixels/PixelBuffer.h"
#include "twipkit/host/values/DeviceScale.h"

namespace twipkit {

// Where a window's logical pixels lie in a buffer of device pixels: a whole frame, or a band
// of it whose logical row 0 is window row top and whose device row 0 is that row's first
// device row. Every place is worked out from the window's origin, so a band shows exactly
// the pixels the whole frame has there.
class TWIPKIT_API DeviceMapping {
 public:
  // Scale 1 from row 0: logical and device pixels are the same.
  DeviceMapping() = default;
  DeviceMapping(DeviceScale scale, int32_t top);

  const DeviceScale& Scale() const { return scale_; }
  bool IsOne() const { return scale_.IsOne(); }

  // The device pixels of a logical rectangle (its edges rounded up, as DeviceScale's are):
  // exactly those whose logical pixel lies inside it.
  PixelRect ToDevice(PixelRect logical) const;
  // The logical rectangle the device pixels of a rectangle show.
  PixelRect Covering(PixelRect device) const;
  // The logical column and row a device pixel shows.
  int64_t LogicalX(int64_t device) const { return scale_.ToLogical64(device); }
  int64_t LogicalY(int64_t device) const;
  // The device column and row a logical point (a pen position, a baseline) falls on.
  int64_t PointX(int64_t logical) const { return scale_.PointToDevice64(logical); }
  int64_t PointY(int64_t logical) const;

 private:
  int32_t Edge(int64_t logical, int64_t offset, int64_t deviceOffset) const;

  DeviceScale scale_;
  int32_t top_ = 0;
  int64_t deviceTop_ = 0;
};

}  // namespace twipkit
