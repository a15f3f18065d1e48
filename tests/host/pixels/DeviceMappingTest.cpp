// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "twipkit/host/pixels/DeviceMapping.h"

namespace twipkit {
namespace {

bool Same(PixelRect a, PixelRect b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

DeviceScale Scale(const char* name) { return DeviceScale::Named(name).value(); }

// Rectangles and points of a frame, or of a band whose logical row 0 is window row top,
// land where the whole frame has them: edges rounded up, points half to even, both from the
// window's origin and then moved to the band's first device row.
TEST(DeviceMappingTest, RectanglesAndPointsLandWhereTheWholeFrameHasThem) {
  const struct {
    const char* scale;
    int32_t top;
    PixelRect logical, device;
    int64_t point, pointX, pointY;
  } cases[] = {
      {"1", 7, {-3, -1, 4, 2}, {-3, -1, 4, 2}, 5, 5, 5},
      {"2", 0, {-3, -1, 4, 2}, {-6, -2, 8, 4}, 3, 6, 6},
      // The band starts at device row 5 (ceil 4.5); logical 3 falls on 4.5, which is 4.
      {"1.5", 3, {1, 0, 3, 2}, {2, 0, 5, 3}, 0, 0, -1},
      {"1.5", 0, {1, 1, 2, 2}, {2, 2, 3, 3}, 1, 2, 2},
      {"1.25", 2, {0, 0, 4, 4}, {0, 0, 5, 5}, 2, 2, 2},
      {"3", 0, {0, 0, INT32_MAX, 1}, {0, 0, INT32_MAX, 3}, -1, -3, -3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.scale) + " from row " + std::to_string(c.top));
    const DeviceMapping mapping(Scale(c.scale), c.top);
    const PixelRect device = mapping.ToDevice(c.logical);
    EXPECT_TRUE(Same(device, c.device))
        << device.left << "," << device.top << "-" << device.right << "," << device.bottom;
    EXPECT_EQ(mapping.PointX(c.point), c.pointX);
    EXPECT_EQ(mapping.PointY(c.point), c.pointY);
  }
}

// Every device pixel of a band shows one logical pixel, and a rectangle's device pixels are
// exactly those showing its logical pixels: Covering gives back the logical rectangle.
TEST(DeviceMappingTest, ARectanglesDevicePixelsShowExactlyItsLogicalPixels) {
  for (const char* name : {"1", "1.25", "1.5", "2", "3"}) {
    for (const int32_t top : {0, 1, 3, 7}) {
      SCOPED_TRACE(std::string(name) + " from row " + std::to_string(top));
      const DeviceMapping mapping(Scale(name), top);
      for (int32_t left = -2; left < 3; ++left) {
        for (int32_t right = left + 1; right < 6; ++right) {
          const PixelRect logical = {left, left, right, right};
          const PixelRect device = mapping.ToDevice(logical);
          EXPECT_TRUE(Same(mapping.Covering(device), logical)) << left << " " << right;
          EXPECT_EQ(mapping.LogicalX(device.left), left);
          EXPECT_EQ(mapping.LogicalY(device.bottom - 1), right - 1);
        }
      }
    }
  }
}

}  // namespace
}  // namespace twipkit
