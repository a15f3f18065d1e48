// SPDX-License-Identifier: MIT
#include "twipkit/host/pixels/Canvas.h"

#include "twipkit/host/pixels/DeviceUpscale.h"
#include "twipkit/host/pixels/Font.h"

namespace twipkit {
namespace {

// Forwards painting in logical pixels to a device buffer, converting rectangles through the
// mapping on the way. At scale 1, composing and text take the direct path with clip unchanged. At
// other scales they receive the mapping too, so x and y stay logical while clip is already in
// device pixels.
constexpr uint32_t kColourBits = 0x00FFFFFFu;

}  // namespace

void Canvas::FillRect(PixelRect rect, uint32_t pixel) {
  pixels_.FillRect(mapping_.ToDevice(rect), pixel);
}

void Canvas::NotMaskPen(PixelRect rect, uint32_t pen) {
  pixels_.NotMaskPen(mapping_.ToDevice(rect), pen);
}

void Canvas::Invert(PixelRect rect) {
  const PixelRect area = Intersect(mapping_.ToDevice(rect), pixels_.Bounds());
  for (int32_t y = area.top; y < area.bottom; ++y) {
    for (int32_t x = area.left; x < area.right; ++x) {
      // The XOR leaves the top byte alone, so 0xFF102030 becomes 0xFFEFDFCF and a second call
      // restores it.
      pixels_.SetPixel(x, y, pixels_.Pixel(x, y) ^ kColourBits);
    }
  }
}

void Canvas::Compose(const PixelBuffer& source, int32_t x, int32_t y, PixelRect clip, bool opaque) {
  // The scaled path ignores opaque and blends each pixel.
  if (!mapping_.IsOne()) {
    device_upscale::Compose(source, x, y, mapping_, mapping_.ToDevice(clip), pixels_);
  } else if (opaque) {
    pixels_.ComposeOpaque(source, x, y, clip);
  } else {
    pixels_.Compose(source, x, y, clip);
  }
}

void Canvas::ComposeScaled(const PixelBuffer& source, PixelRect destination, PixelRect clip) {
  pixels_.ComposeScaled(source, mapping_.ToDevice(destination), mapping_.ToDevice(clip));
}

void Canvas::DrawRun(const Font& font, int32_t x, int32_t y, TextRun& run, uint32_t pixel,
                     PixelRect clip) {
  if (mapping_.IsOne()) {
    font.DrawRun(pixels_, x, y, run, pixel, clip);
  } else {
    font.DrawRunAt(pixels_, mapping_, x, y, run, pixel, mapping_.ToDevice(clip));
  }
}

}  // namespace twipkit
