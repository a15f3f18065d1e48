// SPDX-License-Identifier: MIT
#include "twipkit/host/pixels/PixelBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace twipkit {
namespace {

// Keeps buffers and line walks bounded whatever a caller asks for.
constexpr int32_t kMaxExtent = PixelBuffer::kMaxExtent;
constexpr int32_t kCoordinateLimit = 1 << 16;
constexpr int32_t kLineMargin = 1024;

int32_t ClampExtent(int32_t v) { return std::clamp(v, 0, kMaxExtent); }
int32_t ClampCoordinate(int32_t v) { return std::clamp(v, -kCoordinateLimit, kCoordinateLimit); }

uint32_t Combine(uint32_t destination, uint32_t source, RasterOp op) {
  const uint32_t colourMask = 0x00FFFFFFu;
  switch (op) {
    case RasterOp::kSrcAnd:
      return 0xFF000000u | ((destination & source) & colourMask);
    case RasterOp::kSrcPaint:
      return 0xFF000000u | ((destination | source) & colourMask);
    case RasterOp::kSrcCopy:
      break;
  }
  return 0xFF000000u | (source & colourMask);
}

// Whether all of eight pixels are opaque: their alpha bytes ANDed together stay 0xFF. Read
// two pixels at a time, the test costs little beside the copy it allows.
bool EightOpaque(const uint32_t* pixels) {
  constexpr uint64_t kAlphas = 0xFF000000FF000000u;
  uint64_t pairs[4];
  std::memcpy(pairs, pixels, sizeof pairs);
  return (pairs[0] & pairs[1] & pairs[2] & pairs[3] & kAlphas) == kAlphas;
}

// An opaque pixel replaces what lies under it, so runs of them are copied whole and only
// the others are blended; a row of an opaque surface is one copy.
void ComposeRow(const uint32_t* from, uint32_t* to, int32_t count) {
  int32_t start = 0;
  while (start < count) {
    int32_t end = start;
    while (end + 8 <= count && EightOpaque(from + end)) end += 8;
    while (end < count && from[end] >= 0xFF000000u) ++end;
    std::copy(from + start, from + end, to + start);
    if (end == count) return;
    to[end] = BlendPixel(to[end], from[end]);
    start = end + 1;
  }
}

}  // namespace

PixelRect Intersect(PixelRect a, PixelRect b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

PixelRect Union(PixelRect a, PixelRect b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

PixelRect Inset(PixelRect rect, int32_t by) {
  auto moved = [](int32_t edge, int64_t by64) {
    return static_cast<int32_t>(std::clamp<int64_t>(edge + by64, INT32_MIN, INT32_MAX));
  };
  return {moved(rect.left, by), moved(rect.top, by), moved(rect.right, -int64_t{by}),
          moved(rect.bottom, -int64_t{by})};
}

PixelBuffer::PixelBuffer(int32_t width, int32_t height, uint32_t fill)
    : width_(ClampExtent(width)), height_(ClampExtent(height)) {
  // Whatever size a widget is given, its image never exceeds a sane number of pixels.
  if (width_ > 0 && int64_t{width_} * height_ > kMaxPixels) {
    height_ = static_cast<int32_t>(kMaxPixels / width_);
  }
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill);
}

uint32_t PixelBuffer::Pixel(int32_t x, int32_t y) const {
  return Contains(x, y) ? pixels_[IndexOf(x, y)] : 0;
}

void PixelBuffer::SetPixel(int32_t x, int32_t y, uint32_t pixel) {
  if (Contains(x, y)) pixels_[IndexOf(x, y)] = pixel;
}

void PixelBuffer::Resize(int32_t width, int32_t height, uint32_t fill) {
  width = ClampExtent(width);
  height = ClampExtent(height);
  if (width == width_ && height == height_) return;
  PixelBuffer resized(width, height, fill);
  resized.Blit(0, 0, width_, height_, *this, 0, 0, RasterOp::kSrcCopy);
  *this = std::move(resized);
}

bool PixelBuffer::Opaque() const {
  return std::all_of(pixels_.begin(), pixels_.end(),
                     [](uint32_t pixel) { return pixel >= 0xFF000000u; });
}

void PixelBuffer::Fill(uint32_t pixel) { std::fill(pixels_.begin(), pixels_.end(), pixel); }

void PixelBuffer::FillRect(PixelRect rect, uint32_t pixel) {
  const PixelRect area = Intersect(rect, Bounds());
  if (area.Empty()) return;
  // Only the first row is filled pixel by pixel: the others are copies of it, which run at
  // the speed of memory.
  const auto width = static_cast<size_t>(area.right - area.left);
  const uint32_t* first = pixels_.data() + IndexOf(area.left, area.top);
  std::fill_n(pixels_.data() + IndexOf(area.left, area.top), width, pixel);
  for (int32_t y = area.top + 1; y < area.bottom; ++y) {
    std::copy_n(first, width, pixels_.data() + IndexOf(area.left, y));
  }
}

void PixelBuffer::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t pixel) {
  // A line reaching far outside is first cut to the buffer, so no walk is longer than the
  // buffer is wide or high; lines near the buffer are walked as given, pixel for pixel.
  if (!NearBuffer(x1, y1) || !NearBuffer(x2, y2)) {
    if (!ClipToBuffer(x1, y1, x2, y2)) return;
  }
  const int32_t dx = std::abs(x2 - x1);
  const int32_t dy = -std::abs(y2 - y1);
  const int32_t stepX = x1 < x2 ? 1 : -1;
  const int32_t stepY = y1 < y2 ? 1 : -1;
  int32_t error = dx + dy;
  int32_t x = x1;
  int32_t y = y1;
  while (x != x2 || y != y2) {
    SetPixel(x, y, pixel);
    const int32_t doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      x += stepX;
    }
    if (doubled <= dx) {
      error += dx;
      y += stepY;
    }
  }
}

bool PixelBuffer::NearBuffer(int32_t x, int32_t y) const {
  return x >= -kLineMargin && y >= -kLineMargin && x <= width_ + kLineMargin &&
         y <= height_ + kLineMargin;
}

bool PixelBuffer::ClipToBuffer(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) const {
  // Liang-Barsky against the buffer grown by one pixel on every side.
  const double dx = static_cast<double>(x2) - x1;
  const double dy = static_cast<double>(y2) - y1;
  double enter = 0.0;
  double leave = 1.0;
  const double edges[4][2] = {{-dx, static_cast<double>(x1) + 1.0},
                              {dx, static_cast<double>(width_) - x1},
                              {-dy, static_cast<double>(y1) + 1.0},
                              {dy, static_cast<double>(height_) - y1}};
  for (const auto& [p, q] : edges) {
    if (p == 0.0) {
      if (q < 0.0) return false;
      continue;
    }
    const double t = q / p;
    if (p < 0.0) {
      enter = std::max(enter, t);
    } else {
      leave = std::min(leave, t);
    }
  }
  if (enter > leave) return false;
  const double ox = x1;
  const double oy = y1;
  x1 = static_cast<int32_t>(std::lround(ox + enter * dx));
  y1 = static_cast<int32_t>(std::lround(oy + enter * dy));
  x2 = static_cast<int32_t>(std::lround(ox + leave * dx));
  y2 = static_cast<int32_t>(std::lround(oy + leave * dy));
  return true;
}

void PixelBuffer::Blit(int32_t dx, int32_t dy, int32_t width, int32_t height,
                       const PixelBuffer& source, int32_t sx, int32_t sy, RasterOp op) {
  width = ClampExtent(width);
  height = ClampExtent(height);
  dx = ClampCoordinate(dx);
  dy = ClampCoordinate(dy);
  sx = ClampCoordinate(sx);
  sy = ClampCoordinate(sy);
  for (int32_t row = 0; row < height; ++row) {
    const int32_t ty = dy + row;
    const int32_t fy = sy + row;
    if (ty < 0 || ty >= height_ || fy < 0 || fy >= source.height_) continue;
    for (int32_t column = 0; column < width; ++column) {
      const int32_t tx = dx + column;
      const int32_t fx = sx + column;
      if (!Contains(tx, ty) || !source.Contains(fx, fy)) continue;
      uint32_t& target = pixels_[IndexOf(tx, ty)];
      target = Combine(target, source.pixels_[source.IndexOf(fx, fy)], op);
    }
  }
}

template <typename Row>
void PixelBuffer::ForEachRowOf(const PixelBuffer& source, int32_t dx, int32_t dy, PixelRect clip,
                               Row row) {
  dx = ClampCoordinate(dx);
  dy = ClampCoordinate(dy);
  const PixelRect area =
      Intersect(Intersect(clip, Bounds()), {dx, dy, dx + source.width_, dy + source.height_});
  if (area.Empty()) return;
  for (int32_t y = area.top; y < area.bottom; ++y) {
    row(source.pixels_.data() + source.IndexOf(area.left - dx, y - dy),
        pixels_.data() + IndexOf(area.left, y), area.right - area.left);
  }
}

void PixelBuffer::Compose(const PixelBuffer& source, int32_t dx, int32_t dy, PixelRect clip) {
  ForEachRowOf(source, dx, dy, clip, ComposeRow);
}

void PixelBuffer::ComposeOpaque(const PixelBuffer& source, int32_t dx, int32_t dy, PixelRect clip) {
  ForEachRowOf(source, dx, dy, clip, [](const uint32_t* from, uint32_t* to, int32_t count) {
    std::copy(from, from + count, to);
  });
}

void PixelBuffer::ComposeScaled(const PixelBuffer& source, PixelRect destination, PixelRect clip) {
  if (source.Empty() || destination.Empty()) return;
  const int64_t width = static_cast<int64_t>(destination.right) - destination.left;
  const int64_t height = static_cast<int64_t>(destination.bottom) - destination.top;
  const PixelRect area = Intersect(Intersect(clip, Bounds()), destination);
  for (int32_t y = area.top; y < area.bottom; ++y) {
    const auto fy = static_cast<int32_t>((y - destination.top) * int64_t{source.height_} / height);
    for (int32_t x = area.left; x < area.right; ++x) {
      const auto fx = static_cast<int32_t>((x - destination.left) * int64_t{source.width_} / width);
      uint32_t& target = pixels_[IndexOf(x, y)];
      target = BlendPixel(target, source.pixels_[source.IndexOf(fx, fy)]);
    }
  }
}

void PixelBuffer::NotMaskPen(PixelRect rect, uint32_t pen) {
  const PixelRect area = Intersect(rect, Bounds());
  if (area.Empty()) return;
  // A row at a time through a plain pointer, which the compiler can vectorise: the combo's
  // highlight is drawn this way on every move over its rows.
  const auto width = static_cast<size_t>(area.right - area.left);
  for (int32_t y = area.top; y < area.bottom; ++y) {
    uint32_t* row = pixels_.data() + IndexOf(area.left, y);
    for (size_t x = 0; x < width; ++x) row[x] = 0xFF000000u | (~(pen & row[x]) & 0x00FFFFFFu);
  }
}

}  // namespace twipkit
