// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "twipkit/Export.h"

namespace twipkit {

class Font;

// Lays a text box's text out in lines and maps character indices to pixel positions.
//
// A character is one UTF-8 code point; a byte that does not start a valid sequence counts
// as one character of its own and shows as U+FFFD, so no input can break the indexing.
// In multi-line text CR LF, LF and a lone CR end a line, and lines wrap at the given width
// on word boundaries (after a space or TAB; a word longer than the line breaks between
// characters). TAB advances to the next stop, every kTabStopPixels from the line start.
// Other control characters take no room and are not drawn. Positions are in pixels from
// the start of the line.
class TWIPKIT_API TextLayout {
 public:
  // Control characters other than TAB: they take no room, draw nothing and cannot be typed.
  static bool IsInvisible(char32_t code);

  static constexpr int32_t kTabStopPixels = 32;

  struct Line {
    int32_t start = 0;  // first character
    int32_t end = 0;    // one past the last character shown (line breaks excluded)
    int32_t next = 0;   // where the following line starts; equals end when wrapped here
    int32_t width = 0;  // pixels up to end, trailing blanks included
  };

  // A stretch of one line drawn alike: glyphs (text) or a TAB's blank (empty text).
  struct Run {
    int32_t x = 0;
    int32_t width = 0;
    bool selected = false;
    std::string text;
  };

  explicit TextLayout(const Font& font);

  // Lays text out again; wrapWidth only matters when multiLine is set. When the first
  // unchangedBytes of text are those of the text last laid out, with the same multiLine and
  // wrapWidth, only the lines from a little before them on are laid out again (on one line,
  // the characters from a little before them on).
  void Update(std::string_view text, bool multiLine, int32_t wrapWidth, size_t unchangedBytes = 0);

  int32_t CharCount() const;
  int32_t Clamp(int64_t index) const;
  size_t ByteOffset(int32_t index) const;
  // The first character boundary at or after a byte offset.
  int32_t IndexAtByte(size_t offset) const;
  // One step back or on; a CR LF pair is stepped over as one.
  int32_t PreviousBoundary(int32_t index) const;
  int32_t NextBoundary(int32_t index) const;

  int32_t LineCount() const { return static_cast<int32_t>(lines_.size()); }
  const Line& LineAt(int32_t line) const;
  // The line a caret at index shows on: where a line wraps, the caret belongs to the next.
  int32_t LineOf(int32_t index) const;
  int32_t LineStart(int32_t line) const { return LineAt(line).start; }
  // The last caret position on a line: before the blank it wrapped after, or its end.
  int32_t LineEnd(int32_t line) const;
  int32_t CaretX(int32_t index) const;
  // The caret position on a line nearest to a pixel position.
  int32_t IndexAt(int32_t line, double x) const;

  // The runs of a line that reach into the pixels [left, right), split where the
  // selection [selStart, selEnd) begins and ends, in place of what runs held: a caller that
  // draws line after line keeps one vector and its room.
  void Runs(int32_t line, int32_t selStart, int32_t selEnd, int64_t left, int64_t right,
            std::vector<Run>& runs) const;

 private:
  // The first character of the layout that text, of which the first unchangedBytes are
  // unchanged, can alter: the start of a line early enough that no line before it depends
  // on what follows.
  int32_t FirstAltered(size_t unchangedBytes) const;
  // Decodes text from the character at index on, keeping the characters before it.
  void Decode(std::string_view text, int32_t from);
  int32_t ParagraphEnd(int32_t from) const;
  int32_t BreakLength(int32_t index) const;
  void LayOutParagraphsFrom(int32_t first, int32_t wrapWidth);
  void LayOutParagraph(int32_t first, int32_t last, int32_t wrapWidth);
  void LayOutOneLineFrom(int32_t first);
  int32_t ReflowFrom(int32_t first, int32_t last, int32_t x);
  int32_t Advance(int32_t index, int32_t x);
  int32_t GlyphWidth(char32_t code);
  int32_t MeasureGlyph(char32_t code) const;
  bool IsTab(int32_t index) const { return codes_[static_cast<size_t>(index)] == U'\t'; }
  bool IsBlank(int32_t index) const;
  int32_t ClampLine(int32_t line) const;
  bool IsSoftWrapped(int32_t line) const;

  const Font& font_;
  std::vector<size_t> starts_;   // byte offset of every character, then the text's size
  std::vector<char32_t> codes_;  // code point of every character (U+FFFD for a bad byte)
  std::vector<int32_t> xs_;      // left edge of every character in its line
  std::vector<int32_t> advances_;
  std::vector<Line> lines_;
  bool multiLine_ = false;
  int32_t wrapWidth_ = 0;
  // Glyph advances once measured: ASCII in a table (-1 until measured), the rest in a map.
  // Every character of every layout looks one up.
  std::array<int32_t, 128> asciiWidths_;
  std::unordered_map<char32_t, int32_t> glyphWidths_;
};

}  // namespace twipkit
