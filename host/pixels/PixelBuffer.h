// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "twipkit/Export.h"

namespace twipkit {

// Raster operations of a block transfer, by their classic codes.
enum class RasterOp : uint32_t {
  kSrcCopy = 0x00CC0020,
  kSrcAnd = 0x008800C6,
  kSrcPaint = 0x00EE0086,
};

struct TWIPKIT_API PixelRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;   // exclusive
  int32_t bottom = 0;  // exclusive
  bool Empty() const { return right <= left || bottom <= top; }
};

// A block of 0xAARRGGBB pixels. Every operation clips to the buffer, so coordinates outside
// it (or absurdly large ones) are harmless.
class TWIPKIT_API PixelBuffer {
 public:
  // The largest buffer there is: larger requests are cut down to it.
  static constexpr int32_t kMaxExtent = 1 << 14;
  static constexpr int64_t kMaxPixels = int64_t{1} << 24;
  // Whether a buffer of that size can be made whole.
  static bool CanHold(int64_t width, int64_t height) {
    return width >= 0 && height >= 0 && width <= kMaxExtent && height <= kMaxExtent &&
           width * height <= kMaxPixels;
  }

  PixelBuffer() = default;
  PixelBuffer(int32_t width, int32_t height, uint32_t fill = 0xFF000000u);

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  // Whether every pixel is fully opaque.
  bool Opaque() const;

  uint32_t Pixel(int32_t x, int32_t y) const;
  void SetPixel(int32_t x, int32_t y, uint32_t pixel);

  // Changes the size, keeping the pixels that stay inside and filling the new area.
  void Resize(int32_t width, int32_t height, uint32_t fill);
  void Fill(uint32_t pixel);
  void FillRect(PixelRect rect, uint32_t pixel);
  // A one-pixel line that leaves out its end point, like a classic device line.
  void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t pixel);
  // Copies width x height pixels of source at (sx, sy) to (dx, dy) combined by op; parts
  // outside either buffer are skipped.
  void Blit(int32_t dx, int32_t dy, int32_t width, int32_t height, const PixelBuffer& source,
            int32_t sx, int32_t sy, RasterOp op);
  // Draws source over this buffer at (dx, dy) by its alpha, clipped to clip.
  void Compose(const PixelBuffer& source, int32_t dx, int32_t dy, PixelRect clip);
  // The same for a source whose every pixel is opaque: its rows are copied as they are.
  void ComposeOpaque(const PixelBuffer& source, int32_t dx, int32_t dy, PixelRect clip);
  // Draws source scaled to the destination rectangle (nearest pixel), by its alpha.
  void ComposeScaled(const PixelBuffer& source, PixelRect destination, PixelRect clip);
  // Applies NOT(pen AND screen) over a rectangle, the shape's raster mode 8.
  void NotMaskPen(PixelRect rect, uint32_t pen);

  const std::vector<uint32_t>& Pixels() const { return pixels_; }
  std::vector<uint32_t>& Pixels() { return pixels_; }
  PixelRect Bounds() const { return {0, 0, width_, height_}; }

 private:
  bool NearBuffer(int32_t x, int32_t y) const;
  bool ClipToBuffer(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) const;
  bool Contains(int32_t x, int32_t y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_;
  }
  size_t IndexOf(int32_t x, int32_t y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
  }
  // Calls row(from, to, count) for each row of source that lands inside clip at (dx, dy).
  template <typename Row>
  void ForEachRowOf(const PixelBuffer& source, int32_t dx, int32_t dy, PixelRect clip, Row row);

  int32_t width_ = 0;
  int32_t height_ = 0;
  std::vector<uint32_t> pixels_;
};

TWIPKIT_API PixelRect Intersect(PixelRect a, PixelRect b);
// The smallest rectangle holding both; an empty one adds nothing.
TWIPKIT_API PixelRect Union(PixelRect a, PixelRect b);
// The rectangle moved in by the same amount on every side (out when negative).
TWIPKIT_API PixelRect Inset(PixelRect rect, int32_t by);
// Each channel of over laid on under with over's alpha a, rounded: (over * a + under *
// (255 - a) + 127) / 255. Red and blue share one word as two 16-bit lanes (a lane holds at
// most 255 * 255 + 127, so none carries into the next), and the division by 255 is
// (v + 1 + (v >> 8)) >> 8, exact for every v below 65535. Inline: it runs for every pixel
// of text and of every picture with transparency.
inline uint32_t BlendPixel(uint32_t under, uint32_t over) {
  const uint32_t alpha = over >> 24;
  if (alpha == 0xFFu) return over;
  if (alpha == 0) return under;
  const uint32_t rest = 255u - alpha;
  constexpr uint32_t kRedBlue = 0x00FF00FFu;
  const uint32_t redBlue = (over & kRedBlue) * alpha + (under & kRedBlue) * rest + 0x007F007Fu;
  const uint32_t green = ((over >> 8) & 0xFFu) * alpha + ((under >> 8) & 0xFFu) * rest + 0x7Fu;
  const uint32_t redBlueOut =
      ((redBlue + 0x00010001u + ((redBlue >> 8) & kRedBlue)) >> 8) & kRedBlue;
  const uint32_t greenOut = (green + 1u + (green >> 8)) >> 8;
  return 0xFF000000u | redBlueOut | (greenOut << 8);
}

}  // namespace twipkit
