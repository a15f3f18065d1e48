// SPDX-License-Identifier: MIT
#include "twipkit/host/pixels/Font.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <iterator>

#include "twipkit/host/pixels/FontPlaces.h"
#include "twipkit/host/pixels/SdlSurface.h"
#include "twipkit/host/values/Numeric.h"
#include "twipkit/host/values/Utf8.h"

namespace twipkit {
namespace {

constexpr const char* kDefaultFamily = "DejaVu Sans";
constexpr const char* kDefaultFontPackage = "fonts-dejavu-core";
constexpr int kLargestPointSize = 72;

// SDL_ttf is started once, on first use, and left running for the life of the process so
// the shared default font can be closed safely at exit.
void StartTtf() {
  static const bool started = [] {
    if (TTF_Init() != 0) {
      throw FontError(std::string("cannot start the SDL_ttf font renderer: ") + TTF_GetError());
    }
    return true;
  }();
  static_cast<void>(started);
}

// The text's pixel with its alpha scaled by how much of a pixel the glyph covers.
uint32_t CoveredPixel(uint32_t pixel, uint32_t covered) {
  return ((covered * (pixel >> 24) + 127u) / 255u) << 24 | (pixel & 0x00FFFFFFu);
}

}  // namespace

struct Font::Face {
  explicit Face(TTF_Font* opened) : font(opened) {}
  ~Face() { TTF_CloseFont(font); }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;

  TTF_Font* font;
};

const Font& Font::Default() {
  static const Font font(FontPlaces::Standard().FileOf(kDefaultFamily, kDefaultFontPackage));
  return font;
}

Font::Font(const std::string& path) {
  StartTtf();
  TTF_Font* opened = TTF_OpenFont(path.c_str(), kLargestPointSize);
  if (opened == nullptr) {
    throw FontError("cannot open the font file '" + path + "': " + TTF_GetError());
  }
  face_ = std::make_unique<Face>(opened);
  // A face's pixel height is its ascent plus descent, each rounded at the given size, so no
  // formula turns a line height into a point size: try the sizes from the largest down and
  // keep the first whose line fits the designed height.
  for (int size = kLargestPointSize; size > 0; --size) {
    if (TTF_SetFontSize(opened, size) == 0 && TTF_FontHeight(opened) <= kLineHeight) return;
  }
  throw FontError("the font file '" + path + "' has no size whose line fits " +
                  std::to_string(kLineHeight) + " pixels");
}

Font::~Font() = default;

int32_t Font::TextWidth(std::string_view utf8) const {
  if (utf8.empty()) return 0;
  const std::string text(utf8);
  int width = 0;
  int height = 0;
  if (TTF_SizeUTF8(face_->font, text.c_str(), &width, &height) != 0) return 0;
  return width - LeadingOverhang(utf8);
}

// SDL_ttf starts a run's extent and its rendering at the leftmost ink, so a first glyph
// whose ink reaches left of its origin (a "T", a "j") widens both by that much.
int32_t Font::LeadingOverhang(std::string_view utf8) const {
  char32_t code = 0;
  if (utf8::ValidSequence(utf8, 0, code) == 0) return 0;
  int minX = 0;
  int maxX = 0;
  int minY = 0;
  int maxY = 0;
  int advance = 0;
  if (TTF_GlyphMetrics32(face_->font, code, &minX, &maxX, &minY, &maxY, &advance) != 0) return 0;
  return std::max(0, -minX);
}

void Font::DrawText(PixelBuffer& target, int32_t x, int32_t y, std::string_view utf8,
                    uint32_t pixel, PixelRect clip) const {
  if (utf8.empty()) return;
  // The rendering starts at the leftmost ink, which may lie left of the origin.
  x = NarrowToInt32(int64_t{x} - LeadingOverhang(utf8));
  const PixelRect visible = Intersect(clip, target.Bounds());
  // Text extends right and down from x, so these cases need no rendering at all.
  if (visible.Empty() || x >= visible.right || y >= visible.bottom) return;
  const Coverage* coverage = CoverageFor(std::string(utf8));
  if (coverage == nullptr) return;
  // 64-bit edges: a text box far outside the buffer must not overflow on its way there.
  const int64_t top = std::max<int64_t>(visible.top, y);
  const int64_t bottom = std::min<int64_t>(visible.bottom, int64_t{y} + coverage->height);
  const Blends* blends = nullptr;
  for (int64_t row = top; row < bottom; ++row) {
    const auto line = static_cast<size_t>(row - y);
    const int64_t left = std::max<int64_t>(visible.left, int64_t{x} + coverage->inkLeft[line]);
    const int64_t right = std::min<int64_t>(visible.right, int64_t{x} + coverage->inkRight[line]);
    if (left >= right) continue;
    // Rows are walked through their pixels directly: the edges above keep every index inside
    // both buffers.
    const uint8_t* covering =
        coverage->covered.data() + static_cast<int64_t>(line) * coverage->width + (left - x);
    uint32_t* under = target.Pixels().data() + row * target.Width() + left;
    for (int64_t column = left; column < right; ++column, ++covering, ++under) {
      const uint32_t covered = *covering;
      if (covered == 0) continue;
      // The colour under the first inked pixel is taken for the one the text lies on.
      if (blends == nullptr) blends = &BlendsOver(pixel, *under);
      *under = *under == blends->under ? blends->blended[covered]
                                       : BlendPixel(*under, CoveredPixel(pixel, covered));
    }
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

Font::Coverage Font::CoverageOf(const PixelBuffer& rendered) {
  Coverage coverage;
  coverage.width = rendered.Width();
  coverage.height = rendered.Height();
  coverage.covered.reserve(rendered.Pixels().size());
  for (const uint32_t pixel : rendered.Pixels()) {
    coverage.covered.push_back(static_cast<uint8_t>(pixel >> 24));
  }
  for (int32_t row = 0; row < coverage.height; ++row) {
    const auto first = coverage.covered.begin() + static_cast<int64_t>(row) * coverage.width;
    const auto last = first + coverage.width;
    const auto inked = [](uint8_t covered) { return covered != 0; };
    const auto inkStart = std::find_if(first, last, inked);
    const auto inkEnd =
        std::find_if(std::make_reverse_iterator(last), std::make_reverse_iterator(inkStart), inked)
            .base();
    coverage.inkLeft.push_back(static_cast<int32_t>(inkStart - first));
    coverage.inkRight.push_back(static_cast<int32_t>(inkEnd - first));
  }
  return coverage;
}

const Font::Coverage* Font::CoverageFor(const std::string& text) const {
  // Bounded, so texts that change all the time (a text box being typed into) cannot grow it.
  constexpr size_t kCachedRuns = 512;
  auto found = coverage_.find(text);
  if (found == coverage_.end()) {
    if (coverage_.size() >= kCachedRuns) coverage_.clear();
    // Rendered white, the glyphs' alpha is their coverage: it scales the caller's own alpha.
    // A few glyphs (the bar) reach a row below the line; the caller's clip decides if it
    // shows.
    const SdlSurface rendered(
        TTF_RenderUTF8_Blended(face_->font, text.c_str(), SDL_Color{255, 255, 255, 255}));
    const std::optional<PixelBuffer> pixels = rendered.ToPixels();
    std::optional<Coverage> coverage;
    if (pixels) coverage = CoverageOf(*pixels);
    found = coverage_.emplace(text, std::move(coverage)).first;
  }
  return found->second ? &*found->second : nullptr;
}

}  // namespace twipkit
