// SPDX-License-Identifier: MIT
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "twipkit/host/pixels/Font.h"
#include "twipkit/host/values/Utf8.h"

namespace twipkit {
namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kBlack = 0xFF000000u;

// The smallest rectangle holding every pixel that differs from background; empty if none.
PixelRect InkBounds(const PixelBuffer& canvas, uint32_t background) {
  PixelRect ink{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (int32_t y = 0; y < canvas.Height(); ++y) {
    for (int32_t x = 0; x < canvas.Width(); ++x) {
      if (canvas.Pixel(x, y) == background) continue;
      ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
             std::max(ink.bottom, y + 1)};
    }
  }
  return ink.Empty() ? PixelRect{} : ink;
}

uint32_t Channel(uint32_t pixel, int shift) { return (pixel >> shift) & 0xFFu; }

class FontTest : public ::testing::Test {
 protected:
  void Draw(std::string_view text, uint32_t pixel, PixelRect clip) {
    font_.DrawText(canvas_, kX, kY, text, pixel, clip);
  }

  static constexpr int32_t kX = 7;
  static constexpr int32_t kY = 9;
  const Font& font_ = Font::Default();
  PixelBuffer canvas_{160, 40, kWhite};
};

TEST_F(FontTest, TallestAndDeepestGlyphsFitTheThirteenPixelLine) {
  EXPECT_EQ(font_.LineHeight(), 13);
  Draw("\xC3\x89gjpy", kBlack, canvas_.Bounds());
  const PixelRect ink = InkBounds(canvas_, kWhite);
  EXPECT_GE(ink.top, kY);
  EXPECT_LE(ink.bottom, kY + 13);
  // The largest size that fits: accent to descender fill nearly the whole line.
  EXPECT_GE(ink.bottom - ink.top, 12);
}

// A run is laid out from its pen origin: a first glyph whose ink reaches left of it (the
// bar of a "T", the hook of a "j") is drawn there, and its width is the advance, so a run
// drawn after another at the first one's width sits where one run of both would.
TEST_F(FontTest, AFirstGlyphsInkLeftOfTheOriginIsDrawnLeftOfIt) {
  const struct {
    const char* prefix;
    const char* run;
  } cases[] = {{"1", "T"}, {"1", "j"}, {"1", "Tj"}, {"o", "1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.prefix) + "|" + c.run);
    PixelBuffer whole(160, 40, kWhite);
    PixelBuffer split(160, 40, kWhite);
    const std::string both = std::string(c.prefix) + c.run;
    font_.DrawText(whole, kX, kY, both, kBlack, whole.Bounds());
    font_.DrawText(split, kX, kY, c.prefix, kBlack, split.Bounds());
    font_.DrawText(split, kX + font_.TextWidth(c.prefix), kY, c.run, kBlack, split.Bounds());
    EXPECT_EQ(font_.TextWidth(both), font_.TextWidth(c.prefix) + font_.TextWidth(c.run));
    EXPECT_EQ(split.Pixels(), whole.Pixels());
  }
  Draw("T", kBlack, canvas_.Bounds());
  EXPECT_EQ(InkBounds(canvas_, kWhite).left, kX - 1);
}

TEST_F(FontTest, WidthGrowsWithTheText) {
  EXPECT_EQ(font_.TextWidth(""), 0);
  int32_t previous = 0;
  for (const char* text : {"i", "ii", "iiW", "iiW iiW", "iiW iiW \xC3\x89t\xC3\xA9"}) {
    const int32_t width = font_.TextWidth(text);
    EXPECT_GT(width, previous) << text;
    previous = width;
  }
}

TEST_F(FontTest, EmptyTextDrawsNothing) {
  const PixelBuffer before = canvas_;
  Draw("", kBlack, canvas_.Bounds());
  EXPECT_EQ(canvas_.Pixels(), before.Pixels());
}

TEST_F(FontTest, InkLiesInsideTheTextBoxAndReachesFullColour) {
  Draw("Hello", kBlack, canvas_.Bounds());
  const PixelRect ink = InkBounds(canvas_, kWhite);
  ASSERT_FALSE(ink.Empty());
  EXPECT_GE(ink.left, kX);
  EXPECT_LE(ink.right, kX + font_.TextWidth("Hello"));
  EXPECT_GE(ink.top, kY);
  EXPECT_LE(ink.bottom, kY + font_.LineHeight());
  // The stems of H are fully covered: blending must reach the text colour exactly.
  EXPECT_NE(std::find(canvas_.Pixels().begin(), canvas_.Pixels().end(), kBlack),
            canvas_.Pixels().end());
}

TEST_F(FontTest, NothingIsDrawnOutsideTheClip) {
  const PixelRect clip{kX + 5, kY + 3, kX + 20, kY + 8};
  Draw("Hello world", kBlack, clip);
  const PixelRect ink = InkBounds(canvas_, kWhite);
  ASSERT_FALSE(ink.Empty());
  EXPECT_GE(ink.left, clip.left);
  EXPECT_GE(ink.top, clip.top);
  EXPECT_LE(ink.right, clip.right);
  EXPECT_LE(ink.bottom, clip.bottom);
}

TEST_F(FontTest, CoverageBlendsTheGivenColourAndItsAlpha) {
  struct Case {
    uint32_t pixel;
    uint32_t darkestGreen;  // green of a fully covered pixel over white
  };
  for (const Case& c : {Case{0xFFFF0000u, 0x00u}, Case{0x80FF0000u, 0x7Fu}}) {
    canvas_.Fill(kWhite);
    Draw("Hello", c.pixel, canvas_.Bounds());
    uint32_t darkestGreen = 0xFFu;
    for (uint32_t pixel : canvas_.Pixels()) {
      // Red over white keeps red full and lowers green and blue together.
      ASSERT_EQ(Channel(pixel, 16), 0xFFu);
      ASSERT_EQ(Channel(pixel, 8), Channel(pixel, 0));
      darkestGreen = std::min(darkestGreen, Channel(pixel, 8));
    }
    EXPECT_EQ(darkestGreen, c.darkestGreen) << std::hex << c.pixel;
  }
}

// Each pixel of text is blended with the very pixel under it, whatever lies beside it: text
// across stripes of colour shows, stripe by stripe, what it shows over each colour alone.
TEST_F(FontTest, TextOverManyColoursBlendsWithEachPixelUnderIt) {
  const std::vector<uint32_t> stripes = {kWhite, 0xFF3060C0u, kWhite, 0xFFE0D0A0u, kBlack};
  const auto stripeAt = [&](int32_t x) { return stripes[static_cast<size_t>(x / 7) % 5]; };
  for (int32_t y = 0; y < canvas_.Height(); ++y) {
    for (int32_t x = 0; x < canvas_.Width(); ++x) canvas_.SetPixel(x, y, stripeAt(x));
  }
  for (const uint32_t pixel : {0xFF000000u, 0x80FF0000u}) {
    PixelBuffer striped = canvas_;
    font_.DrawText(striped, kX, kY, "Wavy lines", pixel, striped.Bounds());
    for (const uint32_t under : stripes) {
      PixelBuffer plain(canvas_.Width(), canvas_.Height(), under);
      font_.DrawText(plain, kX, kY, "Wavy lines", pixel, plain.Bounds());
      for (int32_t y = 0; y < canvas_.Height(); ++y) {
        for (int32_t x = 0; x < canvas_.Width(); ++x) {
          if (stripeAt(x) != under) continue;
          ASSERT_EQ(striped.Pixel(x, y), plain.Pixel(x, y))
              << std::hex << "text " << pixel << " over " << under << " at " << std::dec << x << ","
              << y;
        }
      }
    }
  }
}

TEST_F(FontTest, TextFarOutsideTheBufferIsHarmless) {
  const PixelBuffer before = canvas_;
  for (int32_t at : {INT32_MIN, -1000, 1000, INT32_MAX}) {
    font_.DrawText(canvas_, at, kY, "Hello", kBlack, canvas_.Bounds());
    font_.DrawText(canvas_, kX, at, "Hello", kBlack, canvas_.Bounds());
  }
  font_.DrawText(canvas_, kX, kY, "Hello", kBlack, {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MIN});
  EXPECT_EQ(canvas_.Pixels(), before.Pixels());
}

// Characters that only steer other text (a soft hyphen, a zero-width space or joiner, a
// byte order mark, a direction mark) take no room and show nothing.
TEST_F(FontTest, CharactersThatSteerTextShowNothing) {
  PixelBuffer plain(160, 40, kWhite);
  font_.DrawText(plain, kX, kY, "ab", kBlack, plain.Bounds());
  for (const char* steering :
       {"\xC2\xAD", "\xE2\x80\x8B", "\xE2\x80\x8D", "\xEF\xBB\xBF", "\xE2\x80\x8F"}) {
    const std::string text = std::string("a") + steering + "b";
    SCOPED_TRACE(text);
    canvas_.Fill(kWhite);
    Draw(text, kBlack, canvas_.Bounds());
    EXPECT_EQ(font_.TextWidth(text), font_.TextWidth("ab"));
    EXPECT_EQ(font_.TextWidth(steering), 0);
    EXPECT_EQ(canvas_.Pixels(), plain.Pixels());
  }
}

// The glyph cache keeps fewer glyphs than some texts hold: a run of more distinct glyphs
// than that draws whole, and the same again once other text has taken the cache over.
TEST_F(FontTest, ARunOfMoreGlyphsThanTheCacheKeepsDrawsTheSameEachTime) {
  std::string many;
  for (char32_t code = 0x100; code < 0x2000; ++code) many += utf8::Encode(code);
  std::string others;
  for (char32_t code = 0x2000; code < 0x2C00; ++code) others += utf8::Encode(code);
  const int32_t width = font_.TextWidth(many);
  ASSERT_GT(width, 0);
  PixelBuffer first(width + 20, 20, kWhite);
  font_.DrawText(first, 10, 2, many, kBlack, first.Bounds());
  EXPECT_FALSE(InkBounds(first, kWhite).Empty());
  font_.TextWidth(others);
  PixelBuffer again(width + 20, 20, kWhite);
  font_.DrawText(again, 10, 2, many, kBlack, again.Bounds());
  EXPECT_EQ(font_.TextWidth(many), width);
  EXPECT_EQ(again.Pixels(), first.Pixels());
}

TEST(FontFileTest, AFileThatIsNoFontNamesItsPath) {
  const std::string notFont = ::testing::TempDir() + "twipkit-not-a-font.ttf";
  std::ofstream(notFont) << "not a font\n";
  for (const std::string& path : {std::string("/nonexistent/twipkit-font.ttf"), notFont}) {
    SCOPED_TRACE(path);
    try {
      Font font(path);
      ADD_FAILURE() << "the file was accepted as a font";
    } catch (const FontError& error) {
      EXPECT_THAT(error.what(), ::testing::HasSubstr("'" + path + "'"));
    }
  }
  std::remove(notFont.c_str());
}

}  // namespace
}  // namespace twipkit
