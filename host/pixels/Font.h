// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "twipkit/Export.h"
#include "twipkit/host/pixels/PixelBuffer.h"
#include "twipkit/host/pixels/TextRun.h"

namespace twipkit {

class TWIPKIT_API FontError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class DeviceMapping;
class DeviceScale;
class FontFace;
class FontGlyphCache;
struct FontGlyph;

// The host's one text face: DejaVu Sans from the standard font places (FontPlaces),
// rasterised antialiased by FreeType, sized so that one line of text is 13 pixels high. The
// layout is the font's own: each character's glyph on the advance of the one before.
class TWIPKIT_API Font {
 public:
  // The shared default font; throws FontError when no usable font file can be found, naming
  // the font and the Debian package that brings it when it is not installed.
  static const Font& Default();

  explicit Font(const std::string& path);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Pixels from one line's top to the next line's top.
  int32_t LineHeight() const { return kLineHeight; }
  // Width of a run of UTF-8 text on one line, in pixels: from its pen origin to the end of
  // its last advance or of its ink, whichever lies further right.
  int32_t TextWidth(std::string_view utf8) const;
  // Draws one line of UTF-8 text with its top-left at (x, y), blended over target inside clip.
  void DrawText(PixelBuffer& target, int32_t x, int32_t y, std::string_view utf8, uint32_t pixel,
                PixelRect clip) const;
  // The same for a run a widget keeps: laid out at its first draw, and joined again only when
  // a draw reaches columns its kept coverage leaves out.
  void DrawRun(PixelBuffer& target, int32_t x, int32_t y, TextRun& run, uint32_t pixel,
               PixelRect clip) const;
  // The same run on a target of device pixels, its (x, y) logical as mapping places them:
  // each glyph is rasterised at the scaled size and set where its logical pen position
  // falls, on the baseline's device row, so the text takes the logical layout's room
  // exactly and only its ink is finer. clip is in the target's pixels.
  void DrawRunAt(PixelBuffer& target, const DeviceMapping& mapping, int32_t x, int32_t y,
                 const TextRun& run, uint32_t pixel, PixelRect clip) const;

 private:
  // A glyph of the run being drawn, its top-left from the run's box.
  struct Placed {
    const FontGlyph* glyph;
    int64_t x;
    int64_t y;
  };
  // The box a run's ink and advance span, and how far left of the pen origin its first
  // glyph's ink reaches.
  struct RunBox {
    int64_t width = 0;
    int64_t height = 0;
    int64_t overhang = 0;
  };
  // Lays the run out into placed_.
  RunBox LayOut(std::string_view utf8) const;
  // Lays a kept run out and keeps its box.
  void Measure(TextRun& run, std::string_view utf8) const;
  // Text lies mostly on one colour, its box's background: the blends of the text's pixel
  // over that colour, one for each coverage, are worked out once and then looked up.
  struct Blends {
    uint32_t pixel = 0;
    uint32_t under = 0;
    bool filled = false;
    std::array<uint32_t, 256> blended{};
  };
  const Blends& BlendsOver(uint32_t pixel, uint32_t under) const;
  // Joins the coverage of the placed glyphs inside the run's columns [from, to) into the
  // run, and where glyphs lie on each of its rows.
  void Join(TextRun& run, int64_t from, int64_t to) const;
  // Blends the joined coverage of a run whose box's left edge lies at left and top at y,
  // inside the drawn rectangle.
  void BlendRun(PixelBuffer& target, const TextRun& run, PixelRect drawn, int64_t left, int32_t y,
                uint32_t pixel) const;
  // The face and glyphs at a device scale, opened at its first use.
  struct DeviceFace {
    int32_t quarters = 0;
    std::unique_ptr<FontFace> face;
    std::unique_ptr<FontGlyphCache> glyphs;
  };
  const DeviceFace& FaceAt(const DeviceScale& scale) const;
  // Blends a glyph's coverage with its top-left at (left, top), inside visible.
  void BlendGlyph(PixelBuffer& target, const FontGlyph& glyph, int64_t left, int64_t top,
                  PixelRect visible, uint32_t pixel, const Blends*& blends) const;
  // Blends count pixels of coverage over the pixels from under on.
  void BlendRow(uint32_t* under, const uint8_t* covering, int64_t count, uint32_t pixel,
                const Blends*& blends) const;

  std::string path_;
  std::unique_ptr<FontFace> face_;
  std::unique_ptr<FontGlyphCache> glyphs_;
  mutable std::vector<DeviceFace> deviceFaces_;
  mutable std::vector<Placed> placed_;
  mutable Blends blends_;
  static constexpr int32_t kLineHeight = 13;
};

}  // namespace twipkit
