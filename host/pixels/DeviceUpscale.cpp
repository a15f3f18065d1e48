// SPDX-License-Identifier: MIT
#include "twipkit/host/pixels/DeviceUpscale.h"

#include <algorithm>
#include <vector>

namespace twipkit::device_upscale {

void Rows(const PixelBuffer& band, int32_t top, int32_t rows, const DeviceScale& scale,
          PixelBuffer& device) {
  rows = std::clamp(rows, 0, band.Height());
  const int32_t first = scale.ToDevice(top);
  device.Resize(scale.ToDevice(band.Width()), scale.ToDevice(top + rows) - first, 0);
  // The logical column of each device column, worked out once for every row.
  std::vector<int32_t> columns(static_cast<size_t>(device.Width()));
  for (int32_t x = 0; x < device.Width(); ++x) {
    columns[static_cast<size_t>(x)] = std::min(scale.ToLogical(x), band.Width() - 1);
  }
  const uint32_t* source = band.Pixels().data();
  uint32_t* target = device.Pixels().data();
  for (int32_t y = 0; y < device.Height(); ++y) {
    const int32_t row = std::clamp(scale.ToLogical(first + y) - top, 0, rows - 1);
    const uint32_t* from = source + static_cast<ptrdiff_t>(row) * band.Width();
    uint32_t* to = target + static_cast<ptrdiff_t>(y) * device.Width();
    for (size_t x = 0; x < columns.size(); ++x) to[x] = from[columns[x]];
  }
}

PixelBuffer Frame(const PixelBuffer& frame, const DeviceScale& scale) {
  PixelBuffer device;
  Rows(frame, 0, frame.Height(), scale, device);
  device.Resize(scale.DeviceSize(frame.Width()), scale.DeviceSize(frame.Height()), 0);
  return device;
}

}  // namespace twipkit::device_upscale
