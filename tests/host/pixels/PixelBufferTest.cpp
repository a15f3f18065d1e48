// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "twipkit/host/pixels/PixelBuffer.h"

namespace twipkit {
namespace {

constexpr uint32_t kUnder = 0xFF204060u;

// A source row of 37 pixels mixing opaque runs longer and shorter than eight pixels with
// transparent and half-covered ones, so every way a row is split into copies and blends
// is taken.
PixelBuffer MixedSource() {
  const std::vector<uint32_t> alphas = {
      0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,  // ten opaque
      0x80, 0x00, 0xFF, 0xFF, 0x01, 0xFE, 0x00, 0x00, 0xFF, 0xFF,  // short runs
      0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF,  // seven, then a blend
      0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x40};                   // ends on a blend
  PixelBuffer source(static_cast<int32_t>(alphas.size()), 3, 0);
  for (int32_t y = 0; y < source.Height(); ++y) {
    for (int32_t x = 0; x < source.Width(); ++x) {
      const auto alpha = alphas[static_cast<size_t>(x)];
      source.SetPixel(x, y, alpha << 24 | static_cast<uint32_t>(0x10203 * (x + 7 * y)));
    }
  }
  return source;
}

// Every alpha over every pair of channel values, each channel placed in turn where the
// others' neighbours differ, against the rounded blend written one channel at a time.
TEST(PixelBufferTest, BlendPixelRoundsEveryChannelOfEveryBlend) {
  const auto reference = [](uint32_t top, uint32_t bottom, uint32_t alpha) {
    return (top * alpha + bottom * (255u - alpha) + 127u) / 255u;
  };
  for (uint32_t alpha = 0; alpha <= 255; ++alpha) {
    for (uint32_t top = 0; top <= 255; ++top) {
      for (uint32_t bottom = 0; bottom <= 255; ++bottom) {
        const uint32_t over = alpha << 24 | top << 16 | (255u - top) << 8 | top;
        const uint32_t under = 0xFF000000u | bottom << 16 | (255u - bottom) << 8 | bottom;
        const uint32_t blended = BlendPixel(under, over);
        const uint32_t expected = 0xFF000000u | reference(top, bottom, alpha) << 16 |
                                  reference(255u - top, 255u - bottom, alpha) << 8 |
                                  reference(top, bottom, alpha);
        if (blended != expected) {
          FAIL() << std::hex << "alpha " << alpha << " over " << over << " under " << under << ": "
                 << blended << ", not " << expected;
        }
      }
    }
  }
}

TEST(PixelBufferTest, ComposeBlendsEveryPixelAsBlendPixelDoes) {
  const PixelBuffer source = MixedSource();
  struct Case {
    int32_t dx, dy;
    PixelRect clip;
  };
  for (const Case& c :
       {Case{0, 0, {0, 0, 50, 10}}, Case{3, 2, {0, 0, 50, 10}}, Case{-5, -1, {0, 0, 50, 10}},
        Case{2, 1, {6, 2, 30, 3}}, Case{45, 0, {0, 0, 50, 10}}}) {
    SCOPED_TRACE(testing::Message() << "at " << c.dx << "," << c.dy);
    PixelBuffer composed(40, 6, kUnder);
    composed.Compose(source, c.dx, c.dy, c.clip);
    for (int32_t y = 0; y < composed.Height(); ++y) {
      for (int32_t x = 0; x < composed.Width(); ++x) {
        const bool inside = x >= c.clip.left && x < c.clip.right && y >= c.clip.top &&
                            y < c.clip.bottom && x - c.dx >= 0 && x - c.dx < source.Width() &&
                            y - c.dy >= 0 && y - c.dy < source.Height();
        const uint32_t expected =
            inside ? BlendPixel(kUnder, source.Pixel(x - c.dx, y - c.dy)) : kUnder;
        ASSERT_EQ(composed.Pixel(x, y), expected) << "pixel " << x << "," << y;
      }
    }
  }
}

TEST(PixelBufferTest, FillRectFillsExactlyItsPartInsideTheBuffer) {
  for (const PixelRect rect :
       {PixelRect{2, 1, 9, 4}, PixelRect{-3, -2, 4, 2}, PixelRect{8, 3, 30, 30},
        PixelRect{5, 2, 5, 4}, PixelRect{7, 3, 2, 1}}) {
    PixelBuffer buffer(10, 5, kUnder);
    buffer.FillRect(rect, 0xFFFFFFFFu);
    for (int32_t y = 0; y < buffer.Height(); ++y) {
      for (int32_t x = 0; x < buffer.Width(); ++x) {
        const bool inside = x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
        ASSERT_EQ(buffer.Pixel(x, y), inside ? 0xFFFFFFFFu : kUnder)
            << "pixel " << x << "," << y << " of " << rect.left << "," << rect.top << ","
            << rect.right << "," << rect.bottom;
      }
    }
  }
}

}  // namespace
}  // namespace twipkit
