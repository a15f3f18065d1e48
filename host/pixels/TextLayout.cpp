// SPDX-License-Identifier: MIT
#include "twipkit/host/pixels/TextLayout.h"

#include <algorithm>

#include "twipkit/host/pixels/Font.h"
#include "twipkit/host/values/Numeric.h"
#include "twipkit/host/values/Utf8.h"

namespace twipkit {
namespace {

bool IsLineBreak(char32_t code) { return code == U'\r' || code == U'\n'; }

}  // namespace

bool TextLayout::IsInvisible(char32_t code) {
  return (code < 0x20 && code != U'\t') || code == 0x7F;
}

TextLayout::TextLayout(const Font& font) : font_(font) {
  asciiWidths_.fill(-1);
  Update({}, false, 0);
}

void TextLayout::Update(std::string_view text, bool multiLine, int32_t wrapWidth,
                        size_t unchangedBytes) {
  const bool sameLines = multiLine == multiLine_ && wrapWidth == wrapWidth_;
  multiLine_ = multiLine;
  wrapWidth_ = wrapWidth;
  const int32_t first = sameLines ? FirstAltered(unchangedBytes) : 0;
  // Lines start at distinct characters, so the kept lines are those before first's.
  lines_.resize(first == 0 ? 0 : static_cast<size_t>(LineOf(first)));
  Decode(text, first);
  xs_.resize(codes_.size());
  advances_.resize(codes_.size());
  std::fill(xs_.begin() + first, xs_.end(), 0);
  std::fill(advances_.begin() + first, advances_.end(), 0);
  if (multiLine) {
    LayOutParagraphsFrom(first, wrapWidth);
  } else {
    LayOutOneLineFrom(first);
  }
}

// Laying out from the start of a line is laying out a paragraph that starts there.
void TextLayout::LayOutParagraphsFrom(int32_t first, int32_t wrapWidth) {
  const int32_t total = CharCount();
  for (;;) {
    const int32_t last = ParagraphEnd(first);
    LayOutParagraph(first, last, wrapWidth);
    if (last >= total) break;
    first = last + BreakLength(last);
    lines_.back().next = first;
  }
}

// Without wrapping, the character at first stands where the one before it ends.
void TextLayout::LayOutOneLineFrom(int32_t first) {
  int32_t x = 0;
  if (first > 0) {
    const auto before = static_cast<size_t>(first - 1);
    x = NarrowToInt32(int64_t{xs_[before]} + advances_[before]);
  }
  const int32_t total = CharCount();
  lines_.push_back({0, total, total, ReflowFrom(first, total, x)});
}

int32_t TextLayout::FirstAltered(size_t unchangedBytes) const {
  // A character starting in the last three unchanged bytes may be the start of a sequence
  // that the bytes after them complete, or a CR that an LF now follows.
  constexpr size_t kSequenceTail = 3;
  if (unchangedBytes <= kSequenceTail) return 0;
  const int32_t changed = IndexAtByte(unchangedBytes - kSequenceTail);
  // On one line that does not wrap, a character's place depends on those before it alone.
  if (!multiLine_) return changed;
  // A wrapped line ends where a character no longer fits, and that character lies in the
  // next line, or in the one after when a word longer than a line was cut: the line two
  // before the change is the first whose end the change can move.
  return LineStart(std::max(0, LineOf(changed) - 2));
}

void TextLayout::Decode(std::string_view text, int32_t from) {
  const size_t kept = from == 0 ? 0 : starts_[static_cast<size_t>(from)];
  starts_.resize(static_cast<size_t>(from));
  codes_.resize(static_cast<size_t>(from));
  for (size_t pos = kept; pos < text.size();) {
    char32_t code = utf8::kReplacement;
    const size_t length = utf8::ValidSequence(text, pos, code);
    starts_.push_back(pos);
    codes_.push_back(length == 0 ? utf8::kReplacement : code);
    pos += std::max<size_t>(length, 1);
  }
  starts_.push_back(text.size());
}

int32_t TextLayout::CharCount() const { return NarrowToInt32(static_cast<int64_t>(codes_.size())); }

int32_t TextLayout::Clamp(int64_t index) const {
  return static_cast<int32_t>(std::clamp<int64_t>(index, 0, CharCount()));
}

size_t TextLayout::ByteOffset(int32_t index) const {
  return starts_[static_cast<size_t>(Clamp(index))];
}

int32_t TextLayout::IndexAtByte(size_t offset) const {
  const auto found = std::lower_bound(starts_.begin(), starts_.end(), offset);
  return Clamp(found - starts_.begin());
}

int32_t TextLayout::PreviousBoundary(int32_t index) const {
  const int32_t at = Clamp(index);
  if (at >= 2 && codes_[static_cast<size_t>(at - 1)] == U'\n' &&
      codes_[static_cast<size_t>(at - 2)] == U'\r') {
    return at - 2;
  }
  return std::max(0, at - 1);
}

int32_t TextLayout::NextBoundary(int32_t index) const {
  const int32_t at = Clamp(index);
  return at >= CharCount() ? at : at + BreakLength(at);
}

int32_t TextLayout::ParagraphEnd(int32_t from) const {
  const auto begin = codes_.begin() + from;
  return from + static_cast<int32_t>(std::find_if(begin, codes_.end(), IsLineBreak) - begin);
}

// One for a single character, two for a CR LF pair.
int32_t TextLayout::BreakLength(int32_t index) const {
  const auto at = static_cast<size_t>(index);
  return codes_[at] == U'\r' && at + 1 < codes_.size() && codes_[at + 1] == U'\n' ? 2 : 1;
}

void TextLayout::LayOutParagraph(int32_t first, int32_t last, int32_t wrapWidth) {
  int32_t lineStart = first;
  int32_t breakAfter = first;  // just after the line's last blank; lineStart while none
  int32_t x = 0;
  for (int32_t i = first; i < last; ++i) {
    int32_t advance = Advance(i, x);
    // Blanks may hang past the edge; the line then ends after them.
    while (i > lineStart && !IsBlank(i) && int64_t{x} + advance > wrapWidth) {
      const int32_t cut = breakAfter > lineStart ? breakAfter : i;
      lines_.push_back({lineStart, cut, cut, cut < i ? xs_[static_cast<size_t>(cut)] : x});
      lineStart = cut;
      breakAfter = cut;
      x = ReflowFrom(cut, i, 0);
      advance = Advance(i, x);
    }
    xs_[static_cast<size_t>(i)] = x;
    advances_[static_cast<size_t>(i)] = advance;
    x = NarrowToInt32(int64_t{x} + advance);
    if (IsBlank(i)) breakAfter = i + 1;
  }
  lines_.push_back({lineStart, last, last, x});
}

// Places characters [first, last) again from x on in their line; returns the x after.
int32_t TextLayout::ReflowFrom(int32_t first, int32_t last, int32_t x) {
  for (int32_t i = first; i < last; ++i) {
    const auto at = static_cast<size_t>(i);
    xs_[at] = x;
    advances_[at] = Advance(i, x);
    x = NarrowToInt32(int64_t{x} + advances_[at]);
  }
  return x;
}

int32_t TextLayout::Advance(int32_t index, int32_t x) {
  const char32_t code = codes_[static_cast<size_t>(index)];
  if (code == U'\t') {
    const int64_t stop = (int64_t{x} / kTabStopPixels + 1) * kTabStopPixels;
    return NarrowToInt32(stop) - x;
  }
  return IsInvisible(code) ? 0 : GlyphWidth(code);
}

int32_t TextLayout::GlyphWidth(char32_t code) {
  if (code < asciiWidths_.size()) {
    int32_t& width = asciiWidths_[code];
    if (width < 0) width = MeasureGlyph(code);
    return width;
  }
  const auto [entry, added] = glyphWidths_.try_emplace(code, 0);
  if (added) entry->second = MeasureGlyph(code);
  return entry->second;
}

// A glyph's advance: a lone glyph measures its ink where that reaches past the advance
// (f, j, T), but doubling it adds exactly one advance.
int32_t TextLayout::MeasureGlyph(char32_t code) const {
  const std::string glyph = utf8::Encode(code);
  return std::max(0, font_.TextWidth(glyph + glyph) - font_.TextWidth(glyph));
}

bool TextLayout::IsBlank(int32_t index) const {
  const char32_t code = codes_[static_cast<size_t>(index)];
  return code == U' ' || code == U'\t';
}

int32_t TextLayout::ClampLine(int32_t line) const { return std::clamp(line, 0, LineCount() - 1); }

const TextLayout::Line& TextLayout::LineAt(int32_t line) const {
  return lines_[static_cast<size_t>(ClampLine(line))];
}

bool TextLayout::IsSoftWrapped(int32_t line) const {
  return line + 1 < LineCount() && LineAt(line).next == LineAt(line).end;
}

int32_t TextLayout::LineOf(int32_t index) const {
  const int32_t at = Clamp(index);
  const auto after =
      std::upper_bound(lines_.begin(), lines_.end(), at,
                       [](int32_t value, const Line& line) { return value < line.start; });
  return static_cast<int32_t>(after - lines_.begin()) - 1;
}

int32_t TextLayout::LineEnd(int32_t line) const {
  const int32_t clamped = ClampLine(line);
  return IsSoftWrapped(clamped) ? LineAt(clamped).end - 1 : LineAt(clamped).end;
}

int32_t TextLayout::CaretX(int32_t index) const {
  const int32_t at = Clamp(index);
  const Line& line = LineAt(LineOf(at));
  return at < line.end ? xs_[static_cast<size_t>(at)] : line.width;
}

int32_t TextLayout::IndexAt(int32_t line, double x) const {
  // Left of a character's middle the nearer boundary is before it; the middles grow along
  // the line, so a binary search finds the first character whose middle lies past x.
  int32_t low = LineAt(line).start;
  int32_t high = LineEnd(line);
  while (low < high) {
    const int32_t middle = low + (high - low) / 2;
    const auto at = static_cast<size_t>(middle);
    if (x >= xs_[at] + advances_[at] / 2.0) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

void TextLayout::Runs(int32_t line, int32_t selStart, int32_t selEnd, int64_t left, int64_t right,
                      std::vector<Run>& runs) const {
  runs.clear();
  const Line& shown = LineAt(line);
  for (int32_t i = shown.start; i < shown.end; ++i) {
    const auto at = static_cast<size_t>(i);
    if (xs_[at] >= right) break;
    if (int64_t{xs_[at]} + advances_[at] <= left || IsInvisible(codes_[at])) continue;
    const bool selected = i >= selStart && i < selEnd;
    const bool tab = IsTab(i);
    if (tab || runs.empty() || runs.back().selected != selected || runs.back().text.empty()) {
      runs.push_back({xs_[at], 0, selected, {}});
    }
    if (!tab) runs.back().text += utf8::Encode(codes_[at]);
    runs.back().width += advances_[at];
  }
}

}  // namespace twipkit
