#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "host/pixels/PixelBuffer.h"

namespace twipkit {

class FontError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The host's one text face: DejaVu Sans found through fontconfig, rendered antialiased by
// SDL2_ttf, sized so that one line of text is 13 pixels high.
class Font {
 public:
  // The shared default font; throws FontError when no usable font file can be found.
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
  // Glyph coverage of a run of text, rendered once: windows recompose often and their
  // captions rarely change.
  const PixelBuffer* Coverage(const std::string& text) const;
  // Pixels that the first glyph's ink reaches left of the run's origin.
  int32_t LeadingOverhang(std::string_view utf8) const;

  struct Face;
  std::unique_ptr<Face> face_;
  mutable std::unordered_map<std::string, std::optional<PixelBuffer>> coverage_;
  static constexpr int32_t kLineHeight = 13;
};

}  // namespace twipkit
