// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "twipkit/Export.h"

namespace twipkit {

// One line of text as a widget draws it, kept by that widget: the font lays it out and
// joins its glyphs' coverage at the first draw, and every later draw only blends, until the
// text changes. The coverage kept is position-free, so a run moved or drawn under another
// clip is not laid out again; it spans the columns of the run the target could show, so its
// size follows what is drawn, never the length of the text.
class TWIPKIT_API TextRun {
 public:
  TextRun() = default;
  explicit TextRun(std::string_view utf8) : text_(utf8) {}

  const std::string& Text() const { return text_; }
  // Keeps what is laid out when the text is the same.
  void Text(std::string_view utf8);

  bool operator==(std::string_view utf8) const { return text_ == utf8; }

 private:
  friend class Font;

  // Where glyphs lie on one row of the run, in its columns.
  struct Span {
    int32_t left;
    int32_t right;
  };

  std::string text_;
  bool laidOut_ = false;
  // The box the run's ink and advance span, and how far left of the pen origin its first
  // glyph's ink reaches.
  int64_t width_ = 0;
  int64_t height_ = 0;
  int64_t overhang_ = 0;
  // The columns [joinedLeft_, joinedRight_) of the box whose coverage is joined in covered_,
  // row after row, and where glyphs lie on each of its rows.
  int64_t joinedLeft_ = 0;
  int64_t joinedRight_ = 0;
  std::vector<uint8_t> covered_;
  std::vector<Span> inked_;
};

}  // namespace twipkit
