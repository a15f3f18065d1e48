// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "twipkit/host/values/Colour.h"

namespace twipkit {
namespace {

TEST(ColourTest, RgbPacksRedLowestAndPixelsHoldItOpaqueRedHighest) {
  EXPECT_EQ(RGB(0x12, 0x34, 0x56), 0x563412);
  EXPECT_EQ(RGB(255, 255, 255), 0xFFFFFF);
  EXPECT_EQ(ColourToPixel(RGB(0x12, 0x34, 0x56)), 0xFF123456u);
  // A pixel's alpha is dropped on the way back.
  EXPECT_EQ(PixelToColour(0x40123456u), RGB(0x12, 0x34, 0x56));
  for (const Colour c : {RGB(0, 0, 0), RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(1, 2, 3),
                         RGB(254, 128, 7), RGB(255, 255, 255)}) {
    EXPECT_EQ(PixelToColour(ColourToPixel(c)), c) << std::hex << c;
  }
}

// System colours are kept as their index and resolved when painted: a pixel of one is the
// pixel of the colour it stands for.
TEST(ColourTest, SystemColoursResolveThroughTheTableAndUnknownOnesAreBlack) {
  struct Case {
    const char* what;
    Colour colour;
    Colour resolved;
  };
  const Case cases[] = {
      {"window", SystemColour(system_colour::kWindow), RGB(255, 255, 255)},
      {"window text", SystemColour(system_colour::kWindowText), RGB(0, 0, 0)},
      {"button face", SystemColour(system_colour::kButtonFace), RGB(212, 208, 200)},
      {"highlight", SystemColour(system_colour::kHighlight), RGB(10, 36, 106)},
      {"highlight text", SystemColour(system_colour::kHighlightText), RGB(255, 255, 255)},
      {"active caption", SystemColour(system_colour::kActiveCaption), RGB(10, 36, 106)},
      {"active border", SystemColour(system_colour::kActiveBorder), RGB(212, 208, 200)},
      {"the first index", SystemColour(0), RGB(200, 200, 200)},
      {"the last index", SystemColour(24), RGB(255, 255, 225)},
      {"just beyond the table", SystemColour(25), RGB(0, 0, 0)},
      {"the largest index", SystemColour(0x7FFFFFFF), RGB(0, 0, 0)},
      {"a plain colour", RGB(1, 2, 3), RGB(1, 2, 3)},
      {"a plain colour with a stray top byte", 0x7F030201, RGB(1, 2, 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ResolveColour(c.colour), c.resolved);
    EXPECT_EQ(ColourToPixel(c.colour), ColourToPixel(c.resolved));
  }
  // Until painted it stays an index, so a colour read back is the one written.
  EXPECT_NE(SystemColour(system_colour::kWindow), RGB(255, 255, 255));
}

// The palette colours the controls draw their arrows in, and black for any other number.
TEST(ColourTest, PaletteColoursAndBlackOutsideIt) {
  struct Case {
    int32_t index;
    Colour colour;
  };
  const Case cases[] = {
      {0, RGB(0, 0, 0)},
      {9, RGB(0, 0, 255)},
      {10, RGB(0, 255, 0)},
      {12, RGB(255, 0, 0)},
      {15, RGB(255, 255, 255)},
      {-1, RGB(0, 0, 0)},
      {16, RGB(0, 0, 0)},
      {std::numeric_limits<int32_t>::min(), RGB(0, 0, 0)},
      {std::numeric_limits<int32_t>::max(), RGB(0, 0, 0)},
  };
  for (const Case& c : cases) EXPECT_EQ(QBColor(c.index), c.colour) << c.index;
}

}  // namespace
}  // namespace twipkit
