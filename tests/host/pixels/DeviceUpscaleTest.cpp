// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>

#include "twipkit/host/pixels/DeviceUpscale.h"

namespace twipkit {
namespace {

// A pixel that names its own place.
uint32_t Named(int32_t x, int32_t y) {
  return 0xFF000000u | static_cast<uint32_t>(y) << 8 | static_cast<uint32_t>(x);
}

PixelBuffer NamedFrame(int32_t width, int32_t height) {
  PixelBuffer frame(width, height);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) frame.SetPixel(x, y, Named(x, y));
  }
  return frame;
}

// Device pixel (x, y) shows logical pixel (floor(x / s), floor(y / s)), and the frame is as
// large as a window of its size on the device, its sizes rounded half to even.
TEST(DeviceUpscaleTest, EachDevicePixelShowsTheLogicalPixelItFallsIn) {
  const struct {
    const char* scale;
    int32_t width, height;  // device
    uint32_t at3x2;         // device pixel (3, 2)
  } cases[] = {
      {"1", 7, 5, Named(3, 2)},   {"1.25", 9, 6, Named(2, 1)}, {"1.5", 10, 8, Named(2, 1)},
      {"2", 14, 10, Named(1, 1)}, {"3", 21, 15, Named(1, 0)},
  };
  const PixelBuffer frame = NamedFrame(7, 5);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scale);
    const DeviceScale scale = DeviceScale::Named(c.scale).value();
    const PixelBuffer device = device_upscale::Frame(frame, scale);
    ASSERT_EQ(device.Width(), c.width);
    ASSERT_EQ(device.Height(), c.height);
    EXPECT_EQ(device.Pixel(3, 2), c.at3x2);
    for (int32_t y = 0; y < device.Height(); ++y) {
      for (int32_t x = 0; x < device.Width(); ++x) {
        ASSERT_EQ(device.Pixel(x, y), Named(scale.ToLogical(x), scale.ToLogical(y)))
            << x << "," << y;
      }
    }
  }
}

// A band of rows further down the frame becomes the device rows of those rows alone; the
// band's rows past those asked for are left out.
TEST(DeviceUpscaleTest, ABandBecomesTheDeviceRowsOfItsLogicalRows) {
  const DeviceScale scale = DeviceScale::Named("1.5").value();
  const PixelBuffer frame = NamedFrame(4, 9);
  PixelBuffer band(4, 4);
  band.Blit(0, 0, 4, 4, frame, 0, 3, RasterOp::kSrcCopy);
  PixelBuffer device;
  device_upscale::Rows(band, 3, 3, scale, device);
  // Logical rows 3 to 5 are device rows 5 (ceil 4.5) to 8 (ceil 9): 5, 6, 7, 8.
  ASSERT_EQ(device.Height(), 4);
  ASSERT_EQ(device.Width(), 6);
  const uint32_t rows[] = {Named(0, 3), Named(0, 4), Named(0, 4), Named(0, 5)};
  for (int32_t y = 0; y < 4; ++y) EXPECT_EQ(device.Pixel(0, y), rows[y]) << y;
  device_upscale::Rows(band, 3, 0, scale, device);
  EXPECT_TRUE(device.Empty());
}

}  // namespace
}  // namespace twipkit
