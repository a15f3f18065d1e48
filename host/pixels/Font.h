// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "twipkit/Export.h"
#include "twipkit/host/pixels/PixelBuffer.h"

namespace twipkit {

class TWIPKIT_API FontError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The host's one text face: DejaVu Sans from the standard font places (FontPlaces),
// rendered antialiased by SDL2_ttf, sized so that one line of text is 13 pixels high.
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
  // Advance width of a run of UTF-8 text on one line, in pixels.
  int32_t TextWidth(std::string_view utf8) const;
  // Draws one line of UTF-8 text with its top-left at (x, y), blended over target inside clip.
  void DrawText(PixelBuffer& target, int32_t x, int32_t y, std::string_view utf8, uint32_t pixel,
                PixelRect clip) const;

 private:
  // A run of text rendered once: how much of each pixel its glyphs cover, 0 to 255, and
  // where each row's ink starts and ends, so drawing it walks only the inked pixels.
  struct Coverage {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> covered;
    std::vector<int32_t> inkLeft;
    std::vector<int32_t> inkRight;
  };
  static Coverage CoverageOf(const PixelBuffer& rendered);
  // Text lies mostly on one colour, its box's background: the blends of the text's pixel
  // over that colour, one for each coverage, are worked out once and then looked up.
  struct Blends {
    uint32_t pixel = 0;
    uint32_t under = 0;
    bool filled = false;
    std::array<uint32_t, 256> blended{};
  };
  const Blends& BlendsOver(uint32_t pixel, uint32_t under) const;
  // The run's coverage, from the cache: windows recompose often and their captions rarely
  // change.
  const Coverage* CoverageFor(const std::string& text) const;
  // Pixels that the first glyph's ink reaches left of the run's origin.
  int32_t LeadingOverhang(std::string_view utf8) const;

  struct Face;
  std::unique_ptr<Face> face_;
  mutable std::unordered_map<std::string, std::optional<Coverage>> coverage_;
  mutable Blends blends_;
  static constexpr int32_t kLineHeight = 13;
};

}  // namespace twipkit
