// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "twipkit/Export.h"
#include "twipkit/host/pixels/DeviceMapping.h"
#include "twipkit/host/pixels/PixelBuffer.h"

namespace twipkit {

class Font;
class TextRun;

// What widgets paint on: every rectangle and position is in the window's logical pixels,
// and lands on the device pixels the mapping gives it. Fills and outlines thereby cover
// whole device pixels, exactly those a logical frame scaled up would show them on; text is
// drawn at the device's own resolution, each glyph where its logical pen position falls;
// pictures are scaled up without smoothing. At scale 1 each call is the buffer's own.
class TWIPKIT_API Canvas {
 public:
  explicit Canvas(PixelBuffer& pixels, DeviceMapping mapping = {})
      : pixels_(pixels), mapping_(mapping) {}

  // The logical pixels the buffer holds.
  PixelRect Bounds() const { return mapping_.Covering(pixels_.Bounds()); }

  void FillRect(PixelRect rect, uint32_t pixel);
  // NOT(pen AND screen) over a rectangle.
  void NotMaskPen(PixelRect rect, uint32_t pen);
  // Inverts the colour of every pixel of a rectangle.
  void Invert(PixelRect rect);
  // Draws source with its top-left at (x, y) by its alpha, inside clip; a source known to be
  // opaque is copied.
  void Compose(const PixelBuffer& source, int32_t x, int32_t y, PixelRect clip,
               bool opaque = false);
  // Draws source scaled to the destination rectangle (nearest pixel), by its alpha.
  void ComposeScaled(const PixelBuffer& source, PixelRect destination, PixelRect clip);
  // One line of text with its top-left at (x, y), as Font::DrawRun draws it.
  void DrawRun(const Font& font, int32_t x, int32_t y, TextRun& run, uint32_t pixel,
               PixelRect clip);

 private:
  PixelBuffer& pixels_;
  DeviceMapping mapping_;
};

}  // namespace twipkit
