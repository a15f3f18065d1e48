// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "twipkit/host/pixels/FontFace.h"
#include "twipkit/host/pixels/FontGlyphCache.h"
#include "twipkit/host/pixels/FontPlaces.h"

namespace twipkit {
namespace {

class FontGlyphCacheTest : public ::testing::Test {
 protected:
  uint32_t IndexOf(char32_t code) const { return face_.GlyphIndex(code); }

  FontFace face_{FontPlaces::Standard().FileOf("DejaVu Sans", "fonts-dejavu-core"), 13};
};

// A cache cleared whole when full makes every glyph cost a rasterisation again at once; one
// that keeps the wrong glyphs thrashes on the ones a window uses over and over.
TEST_F(FontGlyphCacheTest, TheLeastRecentlyUsedGlyphGoesFirst) {
  FontGlyphCache cache(face_, 3);
  const uint32_t a = IndexOf(U'a');
  const uint32_t b = IndexOf(U'b');
  const uint32_t c = IndexOf(U'c');
  const uint32_t d = IndexOf(U'd');
  for (const uint32_t index : {a, b, c}) {
    cache.BeginRun();
    cache.Glyph(index);
  }
  cache.BeginRun();
  cache.Glyph(a);
  cache.Glyph(d);
  cache.BeginRun();
  EXPECT_EQ(cache.Size(), 3u);
  EXPECT_TRUE(cache.Holds(a));
  EXPECT_FALSE(cache.Holds(b));
  EXPECT_TRUE(cache.Holds(c));
  EXPECT_TRUE(cache.Holds(d));
}

// A run may hold more distinct glyphs than the cache keeps: each glyph handed out during it
// stays valid and whole until the next run begins, and only then is the cache cut back.
TEST_F(FontGlyphCacheTest, ARunKeepsEveryGlyphItWasHanded) {
  FontGlyphCache cache(face_, 2);
  cache.BeginRun();
  const std::u32string codes = U"Wavy lines";
  std::vector<const FontGlyph*> handed;
  for (const char32_t code : codes) handed.push_back(&cache.Glyph(IndexOf(code)));
  for (size_t i = 0; i < codes.size(); ++i) {
    SCOPED_TRACE(static_cast<char>(codes[i]));
    const FontGlyph fresh = face_.Rasterise(IndexOf(codes[i]));
    EXPECT_EQ(handed[i]->advance, fresh.advance);
    EXPECT_EQ(handed[i]->left, fresh.left);
    EXPECT_EQ(handed[i]->top, fresh.top);
    EXPECT_EQ(handed[i]->covered, fresh.covered);
  }
  cache.BeginRun();
  EXPECT_EQ(cache.Size(), 2u);
  EXPECT_TRUE(cache.Holds(IndexOf(U's')));
  EXPECT_TRUE(cache.Holds(IndexOf(U'e')));
}

}  // namespace
}  // namespace twipkit
