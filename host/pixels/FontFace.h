// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "twipkit/host/values/DeviceScale.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace twipkit {

// One glyph as FreeType rasterises it, hinted and antialiased: where its ink lies from the
// pen and how much of each pixel there it covers, 0 to 255.
struct FontGlyph {
  int64_t advance = 0;  // how far the pen moves past it, in 64ths of a pixel
  int32_t left = 0;     // the ink's left edge, right of the pen
  int32_t top = 0;      // the ink's top row, above the baseline
  int32_t width = 0;
  int32_t rows = 0;
  std::vector<uint8_t> covered;  // rows of width bytes
};

// A font file opened with FreeType at the largest size whose line fits a given height, and
// what laying text out with it needs: its glyphs and the line's metrics. At a device scale
// the face is that size times the scale, for text drawn on the device's own pixels.
class FontFace {
 public:
  // Throws FontError naming the file when FreeType cannot open it or no size fits.
  FontFace(const std::string& path, int32_t lineHeight, DeviceScale scale = {});

  // The glyph that draws code; 0, the face's own "missing" glyph, when it has none.
  uint32_t GlyphIndex(char32_t code) const;
  // The glyph rendered; a glyph FreeType cannot load or render has no ink and no advance.
  FontGlyph Rasterise(uint32_t index);
  // Pixels from the line's top to the baseline.
  int32_t Ascent() const { return ascent_; }
  // Pixels from the top of the highest ascender to the bottom of the lowest descender.
  int32_t Height() const { return height_; }

 private:
  bool FitsLine(int size, int32_t lineHeight);
  void UseSize(long size64);

  struct LibraryCloser {
    void operator()(FT_LibraryRec_* library) const;
  };
  struct FaceCloser {
    void operator()(FT_FaceRec_* face) const;
  };
  // The face goes before the library it was opened with.
  std::unique_ptr<FT_LibraryRec_, LibraryCloser> library_;
  std::unique_ptr<FT_FaceRec_, FaceCloser> face_;
  // Most text is ASCII: its glyphs are looked up once, when the face opens.
  std::array<uint32_t, 128> asciiGlyphs_{};
  int32_t ascent_ = 0;
  int32_t height_ = 0;
};

}  // namespace twipkit
