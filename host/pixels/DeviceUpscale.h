// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "twipkit/Export.h"
#include "twipkit/host/pixels/PixelBuffer.h"
#include "twipkit/host/values/DeviceScale.h"

// Logical pixels shown on a device at a scale, without smoothing: device pixel d shows
// logical pixel floor(d / scale), so every logical pixel stays one flat colour and a
// logical rectangle keeps exactly the device pixels DeviceScale gives it.
namespace twipkit::device_upscale {

// The device pixels of logical rows [top, top + rows) of a frame, taken from the first
// rows rows of band (band row 0 is frame row top): device rows scale.ToDevice(top) to
// scale.ToDevice(top + rows), device columns 0 to scale.ToDevice(band.Width()). device row
// 0 is the first of them.
TWIPKIT_API void Rows(const PixelBuffer& band, int32_t top, int32_t rows, const DeviceScale& scale,
                      PixelBuffer& device);

// A whole frame as a window of its size shows it, scale.DeviceSize of it each way.
TWIPKIT_API PixelBuffer Frame(const PixelBuffer& frame, const DeviceScale& scale);

}  // namespace twipkit::device_upscale
