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

// A whole frame as a window of its size at scale shows it.
PixelBuffer Upscaled(const PixelBuffer& frame, const DeviceScale& scale) {
  PixelBuffer device(scale.DeviceSize(frame.Width()), scale.DeviceSize(frame.Height()));
  device_upscale::Compose(frame, 0, 0, DeviceMapping(scale, 0), device.Bounds(), device);
  return device;
}

PixelBuffer NamedFrame(int32_t width, int32_t height) {
  PixelBuffer frame(width, height);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) frame.SetPixel(x, y, Named(x, y));
  }
  return frame;
}

// Device pixel (x, y) shows logical pixel (floor(x / s), floor(y / s)), over a frame as large
// as a window of its size on the device, its sizes rounded half to even.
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
    const PixelBuffer device = Upscaled(frame, scale);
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

// A picture placed at a logical pixel of a band further down the frame shows on the band's
// device pixels exactly as the frame scaled up whole shows it there, inside the clip only,
// and blends by its alpha.
TEST(DeviceUpscaleTest, APicturePlacedInABandShowsAsTheWholeFrameScaledUpDoes) {
  const DeviceScale scale = DeviceScale::Named("1.5").value();
  PixelBuffer frame(9, 9, 0xFF102030u);
  const PixelBuffer picture = NamedFrame(4, 5);
  frame.Blit(3, 2, 4, 5, picture, 0, 0, RasterOp::kSrcCopy);
  const PixelBuffer whole = Upscaled(frame, scale);
  // Logical rows 3 to 8 are device rows 5 (ceil 4.5) to 14 (ceil 13.5).
  const int32_t top = 3;
  PixelBuffer band(whole.Width(), 9, 0xFF102030u);
  const DeviceMapping mapping(scale, top);
  const PixelRect clip = {0, 0, 8, 9};
  device_upscale::Compose(picture, 3, 2 - top, mapping, clip, band);
  for (int32_t y = 0; y < band.Height(); ++y) {
    for (int32_t x = 0; x < band.Width(); ++x) {
      const bool inside = x < clip.right;
      const uint32_t expected = inside ? whole.Pixel(x, y + 5) : 0xFF102030u;
      ASSERT_EQ(band.Pixel(x, y), expected) << x << "," << y;
    }
  }
  PixelBuffer clear(1, 1, 0x00FFFFFFu);
  device_upscale::Compose(clear, 0, 0, mapping, band.Bounds(), band);
  EXPECT_EQ(band.Pixel(0, 0), 0xFF102030u) << "a clear pixel leaves what lies under it";
}

}  // namespace
}  // namespace twipkit
