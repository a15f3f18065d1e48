// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "twipkit/host/pixels/DeviceMapping.h"
#include "twipkit/host/pixels/PixelBuffer.h"

// Logical pixels shown on a device at a scale, without smoothing: device pixel d shows
// logical pixel floor(d / scale), so every logical pixel stays one flat colour and a
// logical rectangle keeps exactly the device pixels DeviceScale gives it.
namespace twipkit::device_upscale {

// Draws source, logical pixels whose top-left is logical pixel (x, y) of mapping, over the
// device pixels of device inside clip (device pixels), each showing its logical pixel's
// source pixel by its alpha.
void Compose(const PixelBuffer& source, int32_t x, int32_t y, const DeviceMapping& mapping,
             PixelRect clip, PixelBuffer& device);

}  // namespace twipkit::device_upscale
