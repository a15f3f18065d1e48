// SPDX-License-Identifier: MIT
#include "twipkit/host/pixels/DeviceUpscale.h"

#include <vector>

#include "twipkit/host/values/Numeric.h"

namespace twipkit::device_upscale {

// Draws a logical picture onto device pixels by looking up, for each device pixel in the visible
// area, the source pixel it shows and blending that over the target.
void Compose(const PixelBuffer& source, int32_t x, int32_t y, const DeviceMapping& mapping,
             PixelRect clip, PixelBuffer& device) {
  const PixelRect placed = {x, y, NarrowToInt32(int64_t{x} + source.Width()),
                            NarrowToInt32(int64_t{y} + source.Height())};
  // Cutting to the picture's own device rectangle keeps the row and column lookups below inside
  // source, so they need no bounds checks.
  const PixelRect area = Intersect(Intersect(clip, device.Bounds()), mapping.ToDevice(placed));
  if (area.Empty()) return;
  // The source column of each device column, worked out once for every row.
  std::vector<int32_t> columns(static_cast<size_t>(area.right - area.left));
  for (size_t i = 0; i < columns.size(); ++i) {
    // At scale 1.5 with x 0, device columns 0, 1 and 2 read source columns 0, 0 and 1.
    columns[i] = static_cast<int32_t>(mapping.LogicalX(area.left + static_cast<int64_t>(i)) - x);
  }
  const uint32_t* from = source.Pixels().data();
  uint32_t* to = device.Pixels().data();
  for (int32_t row = area.top; row < area.bottom; ++row) {
    const int64_t sourceRow = mapping.LogicalY(row) - y;
    const uint32_t* line = from + sourceRow * source.Width();
    uint32_t* target = to + int64_t{row} * device.Width() + area.left;
    for (size_t i = 0; i < columns.size(); ++i) {
      target[i] = BlendPixel(target[i], line[columns[i]]);
    }
  }
}

}  // namespace twipkit::device_upscale
