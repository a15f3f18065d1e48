#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace twipkit {

// Raster operations of a block transfer, by their classic codes.
enum class RasterOp : uint32_t {
  kSrcCopy = 0x00CC0020,
  kSrcAnd = 0x008800C6,
  kSrcPaint = 0x00EE0086,
};

struct PixelRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;   // exclusive
  int32_t bottom = 0;  // exclusive
  bool Empty() const { return right <= left || bottom <= top; }
};

// A block of 0xAARRGGBB pixels. Every operation clips to the buffer, so coordinates outside
// it (or absurdly large ones) are harmless.
class PixelBuffer {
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

  int32_t width_ = 0;
  int32_t height_ = 0;
  std::vector<uint32_t> pixels_;
};

PixelRect Intersect(PixelRect a, PixelRect b);
// The smallest rectangle holding both; an empty one adds nothing.
PixelRect Union(PixelRect a, PixelRect b);
// The rectangle moved in by the same amount on every side (out when negative).
PixelRect Inset(PixelRect rect, int32_t by);
// One colour channel (at bit shift) of over laid on under with over's alpha, rounded.
inline uint32_t BlendChannel(uint32_t under, uint32_t over, uint32_t alpha, int shift) {
  const uint32_t top = (over >> shift) & 0xFFu;
  const uint32_t bottom = (under >> shift) & 0xFFu;
  return (top * alpha + bottom * (255u - alpha) + 127u) / 255u << shift;
}

// Inline, channels written out: it runs for every pixel of text and of every picture with
// transparency.
inline uint32_t BlendPixel(uint32_t under, uint32_t over) {
  const uint32_t alpha = over >> 24;
  if (alpha == 0xFFu) return over;
  if (alpha == 0) return under;
  return 0xFF000000u | BlendChannel(under, over, alpha, 0) | BlendChannel(under, over, alpha, 8) |
         BlendChannel(under, over, alpha, 16);
}

}  // namespace twipkit
