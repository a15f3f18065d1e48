// SPDX-License-Identifier: MIT
#include "twipkit/host/pixels/Font.h"

#include <algorithm>
#include <iterator>

#include "twipkit/host/pixels/DeviceMapping.h"
#include "twipkit/host/pixels/FontFace.h"
#include "twipkit/host/pixels/FontGlyphCache.h"
#include "twipkit/host/pixels/FontPlaces.h"
#include "twipkit/host/values/Numeric.h"
#include "twipkit/host/values/Utf8.h"

namespace twipkit {
namespace {

constexpr const char* kDefaultFamily = "DejaVu Sans";
constexpr const char* kDefaultFontPackage = "fonts-dejavu-core";
// Far more glyphs than the texts of a window use, a few hundred kilobytes at most.
constexpr size_t kCachedGlyphs = 2048;

// 64ths of a pixel rounded down to whole pixels.
int64_t FloorPixels(int64_t value) { return (value & -64) / 64; }

// The text's pixel with its alpha scaled by how much of a pixel the glyph covers.
uint32_t CoveredPixel(uint32_t pixel, uint32_t covered) {
  return ((covered * (pixel >> 24) + 127u) / 255u) << 24 | (pixel & 0x00FFFFFFu);
}

// Text stops at a NUL, as it does in the C strings fonts were handed before.
std::string_view UpToNul(std::string_view utf8) { return utf8.substr(0, utf8.find('\0')); }

// The code point at pos and the bytes it takes; a byte that starts no valid sequence stands
// for the replacement character.
char32_t CodeAt(std::string_view utf8, size_t& pos) {
  char32_t code = 0;
  const size_t length = utf8::ValidSequence(utf8, pos, code);
  pos += std::max<size_t>(length, 1);
  return length == 0 ? utf8::kReplacement : code;
}

// Unicode's default ignorable characters (the soft hyphen, joiners, direction and variation
// marks...), but for the Hangul fillers, which have glyphs of their own.
bool IsInvisible(char32_t code) {
  struct Range {
    char32_t first;
    char32_t last;
  };
  static constexpr Range kInvisible[] = {
      {0x00AD, 0x00AD}, {0x034F, 0x034F},   {0x061C, 0x061C},  {0x17B4, 0x17B5}, {0x180B, 0x180E},
      {0x200B, 0x200F}, {0x202A, 0x202E},   {0x2060, 0x206F},  {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF},
      {0xFFF0, 0xFFF8}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF}};
  if (code < kInvisible[0].first) return false;
  return std::any_of(std::begin(kInvisible), std::end(kInvisible),
                     [code](Range range) { return code >= range.first && code <= range.last; });
}

}  // namespace

const Font& Font::Default() {
  static const Font font(FontPlaces::Standard().FileOf(kDefaultFamily, kDefaultFontPackage));
  return font;
}

Font::Font(const std::string& path)
    : path_(path),
      face_(std::make_unique<FontFace>(path, kLineHeight)),
      glyphs_(std::make_unique<FontGlyphCache>(*face_, kCachedGlyphs)) {}

Font::~Font() = default;

// Glyphs follow each other on the pen, unkerned, as text layout measures them one by one,
// and each glyph's ink sits at the pen's whole pixel; characters that only steer other text
// take no room and show nothing. The box starts at the leftmost ink or the pen origin and
// ends at the rightmost ink or the pen's last position, whichever lies further out, and
// spans the line's height and any ink beyond it.
Font::RunBox Font::LayOut(std::string_view utf8) const {
  glyphs_->BeginRun();
  placed_.clear();
  const int64_t ascent = face_->Ascent();
  int64_t pen = 0;
  int64_t minX = 0;
  int64_t maxX = 0;
  int64_t minY = 0;
  int64_t maxY = face_->Height();
  int64_t overhang = 0;
  for (size_t pos = 0; pos < utf8.size();) {
    const bool first = pos == 0;
    const char32_t code = CodeAt(utf8, pos);
    const FontGlyph& glyph = glyphs_->Glyph(face_->GlyphIndex(code));
    if (first) overhang = std::max<int64_t>(0, -glyph.left);
    if (IsInvisible(code)) continue;
    const int64_t left = FloorPixels(pen) + glyph.left;
    const int64_t top = ascent - glyph.top;
    placed_.push_back({&glyph, left, top});
    minX = std::min(minX, left);
    maxX = std::max(maxX, left + glyph.width);
    minY = std::min(minY, top);
    maxY = std::max(maxY, top + glyph.rows);
    pen += glyph.advance;
  }
  maxX = std::max(maxX, FloorPixels(pen));
  for (Placed& placed : placed_) {
    placed.x -= minX;
    placed.y -= minY;
  }
  return {maxX - minX, maxY - minY, overhang};
}

int32_t Font::TextWidth(std::string_view utf8) const {
  const RunBox box = LayOut(UpToNul(utf8));
  return NarrowToInt32(box.width - box.overhang);
}

void Font::DrawText(PixelBuffer& target, int32_t x, int32_t y, std::string_view utf8,
                    uint32_t pixel, PixelRect clip) const {
  TextRun run(utf8);
  DrawRun(target, x, y, run, pixel, clip);
}

void Font::DrawRun(PixelBuffer& target, int32_t x, int32_t y, TextRun& run, uint32_t pixel,
                   PixelRect clip) const {
  const std::string_view utf8 = UpToNul(run.text_);
  const PixelRect visible = Intersect(clip, target.Bounds());
  // Text extends down from y, so these cases need no layout at all.
  if (utf8.empty() || visible.Empty() || y >= visible.bottom) return;
  const bool placed = !run.laidOut_;
  if (placed) Measure(run, utf8);
  // The first glyph's ink left of the pen origin is drawn left of x.
  const int64_t left = int64_t{x} - run.overhang_;
  // 64-bit edges: a text box far outside the buffer must not overflow on its way there.
  const PixelRect drawn{NarrowToInt32(std::max<int64_t>(visible.left, left)),
                        std::max(visible.top, y),
                        NarrowToInt32(std::min<int64_t>(visible.right, left + run.width_)),
                        NarrowToInt32(std::min<int64_t>(visible.bottom, int64_t{y} + run.height_))};
  if (drawn.Empty()) return;
  if (drawn.left - left < run.joinedLeft_ || drawn.right - left > run.joinedRight_) {
    if (!placed) LayOut(utf8);
    // All the target could show of the run, so that a draw under a smaller clip or a band
    // of the same target finds it joined.
    Join(run, std::max<int64_t>(0, left) - left,
         std::min<int64_t>(target.Width(), left + run.width_) - left);
  }
  BlendRun(target, run, drawn, left, y, pixel);
}

// Each glyph on its own: where two share a pixel it is blended twice, which at the device's
// resolution no eye tells from once.
void Font::DrawRunAt(PixelBuffer& target, const DeviceMapping& mapping, int32_t x, int32_t y,
                     const TextRun& run, uint32_t pixel, PixelRect clip) const {
  const std::string_view utf8 = UpToNul(run.Text());
  const PixelRect visible = Intersect(clip, target.Bounds());
  if (utf8.empty() || visible.Empty()) return;
  const DeviceFace& device = FaceAt(mapping.Scale());
  const int64_t baseline = mapping.PointY(int64_t{y} + face_->Ascent());
  glyphs_->BeginRun();
  device.glyphs->BeginRun();
  const Blends* blends = nullptr;
  int64_t pen = 0;
  for (size_t pos = 0; pos < utf8.size();) {
    const char32_t code = CodeAt(utf8, pos);
    if (IsInvisible(code)) continue;
    const int64_t advance = glyphs_->Glyph(face_->GlyphIndex(code)).advance;
    const FontGlyph& glyph = device.glyphs->Glyph(device.face->GlyphIndex(code));
    const int64_t at = mapping.PointX(int64_t{x} + FloorPixels(pen));
    BlendGlyph(target, glyph, at + glyph.left, baseline - glyph.top, visible, pixel, blends);
    pen += advance;
  }
}

const Font::DeviceFace& Font::FaceAt(const DeviceScale& scale) const {
  const auto quarters = static_cast<int32_t>(scale.Factor() * 4.0);
  for (const DeviceFace& opened : deviceFaces_) {
    if (opened.quarters == quarters) return opened;
  }
  DeviceFace& opened = deviceFaces_.emplace_back();
  opened.quarters = quarters;
  opened.face = std::make_unique<FontFace>(path_, kLineHeight, scale);
  opened.glyphs = std::make_unique<FontGlyphCache>(*opened.face, kCachedGlyphs);
  return opened;
}

void Font::BlendGlyph(PixelBuffer& target, const FontGlyph& glyph, int64_t left, int64_t top,
                      PixelRect visible, uint32_t pixel, const Blends*& blends) const {
  const int64_t first = std::max<int64_t>(visible.left, left);
  const int64_t last = std::min<int64_t>(visible.right, left + glyph.width);
  if (first >= last) return;
  const int64_t fromRow = std::max<int64_t>(visible.top, top);
  const int64_t toRow = std::min<int64_t>(visible.bottom, top + glyph.rows);
  for (int64_t row = fromRow; row < toRow; ++row) {
    uint32_t* under = target.Pixels().data() + row * target.Width() + first;
    const uint8_t* covering = glyph.covered.data() + (row - top) * glyph.width + (first - left);
    BlendRow(under, covering, last - first, pixel, blends);
  }
}

void Font::BlendRun(PixelBuffer& target, const TextRun& run, PixelRect drawn, int64_t left,
                    int32_t y, uint32_t pixel) const {
  const Blends* blends = nullptr;
  const int64_t from = drawn.left - left - run.joinedLeft_;
  const int64_t to = drawn.right - left - run.joinedLeft_;
  const int64_t stride = run.joinedRight_ - run.joinedLeft_;
  const int64_t origin = left + run.joinedLeft_;
  for (int32_t row = drawn.top; row < drawn.bottom; ++row) {
    const int64_t boxRow = int64_t{row} - y;
    const TextRun::Span span = run.inked_[static_cast<size_t>(boxRow)];
    const int64_t first = std::max<int64_t>(from, span.left);
    const int64_t last = std::min<int64_t>(to, span.right);
    if (first >= last) continue;
    // Rows are walked through their pixels directly: the span lies inside the target.
    uint32_t* under = target.Pixels().data() + int64_t{row} * target.Width() + origin + first;
    BlendRow(under, run.covered_.data() + boxRow * stride + first, last - first, pixel, blends);
  }
}

void Font::Measure(TextRun& run, std::string_view utf8) const {
  const RunBox box = LayOut(utf8);
  run.laidOut_ = true;
  run.width_ = box.width;
  run.height_ = box.height;
  run.overhang_ = box.overhang;
  run.joinedLeft_ = 0;
  run.joinedRight_ = 0;
}

// Where glyphs meet, their coverages are joined bit by bit before blending, so that a pixel
// two glyphs share is blended once, with the coverage text has always had there. Columns
// and spans are kept from the first column joined, which a target's width bounds.
void Font::Join(TextRun& run, int64_t from, int64_t to) const {
  const int32_t width = NarrowToInt32(to - from);
  run.joinedLeft_ = from;
  run.joinedRight_ = to;
  run.covered_.assign(static_cast<size_t>(int64_t{width} * run.height_), 0);
  run.inked_.assign(static_cast<size_t>(run.height_), TextRun::Span{width, 0});
  for (const Placed& placed : placed_) {
    const FontGlyph& glyph = *placed.glyph;
    const int64_t first = std::max(from, placed.x);
    const int64_t last = std::min(to, placed.x + glyph.width);
    if (first >= last) continue;
    const auto spanLeft = static_cast<int32_t>(first - from);
    const auto spanRight = static_cast<int32_t>(last - from);
    for (int64_t row = placed.y; row < placed.y + glyph.rows; ++row) {
      TextRun::Span& span = run.inked_[static_cast<size_t>(row)];
      span = {std::min(span.left, spanLeft), std::max(span.right, spanRight)};
      const uint8_t* source =
          glyph.covered.data() + (row - placed.y) * glyph.width + (first - placed.x);
      uint8_t* target = run.covered_.data() + row * width + spanLeft;
      for (int64_t column = first; column < last; ++column) *target++ |= *source++;
    }
  }
}

void Font::BlendRow(uint32_t* under, const uint8_t* covering, int64_t count, uint32_t pixel,
                    const Blends*& blends) const {
  const uint8_t* const end = covering + count;
  if (blends == nullptr) {
    // The colour under the first inked pixel is taken for the one the text lies on.
    const uint8_t* const inked = std::find_if(covering, end, [](uint8_t c) { return c != 0; });
    if (inked == end) return;
    under += inked - covering;
    covering = inked;
    blends = &BlendsOver(pixel, *under);
  }
  const uint32_t background = blends->under;
  const uint32_t* const blended = blends->blended.data();
  for (; covering != end; ++covering, ++under) {
    const uint32_t coverage = *covering;
    if (coverage == 0) continue;
    const uint32_t was = *under;
    *under = was == background ? blended[coverage] : BlendPixel(was, CoveredPixel(pixel, coverage));
  }
}

const Font::Blends& Font::BlendsOver(uint32_t pixel, uint32_t under) const {
  if (blends_.filled && blends_.pixel == pixel && blends_.under == under) return blends_;
  blends_.pixel = pixel;
  blends_.under = under;
  blends_.filled = true;
  for (uint32_t covered = 0; covered < blends_.blended.size(); ++covered) {
    blends_.blended[covered] = BlendPixel(under, CoveredPixel(pixel, covered));
  }
  return blends_;
}

}  // namespace twipkit
