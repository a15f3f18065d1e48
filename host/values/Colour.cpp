// SPDX-License-Identifier: MIT
#include "twipkit/host/values/Colour.h"

#include <array>
#include <cstddef>

namespace twipkit {
namespace {

// A classic light desktop scheme, indexed by system colour number.
constexpr std::array<Colour, 25> kSystemColours = {
    RGB(200, 200, 200),  // 0 scroll bar
    RGB(58, 110, 165),   // 1 desktop
    RGB(10, 36, 106),    // 2 active caption
    RGB(128, 128, 128),  // 3 inactive caption
    RGB(212, 208, 200),  // 4 menu
    RGB(255, 255, 255),  // 5 window background
    RGB(0, 0, 0),        // 6 window frame
    RGB(0, 0, 0),        // 7 menu text
    RGB(0, 0, 0),        // 8 window text
    RGB(255, 255, 255),  // 9 caption text
    RGB(212, 208, 200),  // 10 active border
    RGB(212, 208, 200),  // 11 inactive border
    RGB(128, 128, 128),  // 12 application workspace
    RGB(10, 36, 106),    // 13 highlight
    RGB(255, 255, 255),  // 14 highlight text
    RGB(212, 208, 200),  // 15 button face
    RGB(128, 128, 128),  // 16 button shadow
    RGB(128, 128, 128),  // 17 grey text
    RGB(0, 0, 0),        // 18 button text
    RGB(212, 208, 200),  // 19 inactive caption text
    RGB(255, 255, 255),  // 20 button highlight
    RGB(64, 64, 64),     // 21 3D dark shadow
    RGB(212, 208, 200),  // 22 3D light
    RGB(0, 0, 0),        // 23 tooltip text
    RGB(255, 255, 225),  // 24 tooltip background
};

constexpr std::array<Colour, 16> kPalette = {
    RGB(0, 0, 0),       RGB(0, 0, 128),   RGB(0, 128, 0),   RGB(0, 128, 128),
    RGB(128, 0, 0),     RGB(128, 0, 128), RGB(128, 128, 0), RGB(192, 192, 192),
    RGB(128, 128, 128), RGB(0, 0, 255),   RGB(0, 255, 0),   RGB(0, 255, 255),
    RGB(255, 0, 0),     RGB(255, 0, 255), RGB(255, 255, 0), RGB(255, 255, 255),
};

}  // namespace

Colour ResolveColour(Colour colour) {
  const auto bits = static_cast<uint32_t>(colour);
  if ((bits & 0x80000000u) == 0) return static_cast<Colour>(bits & 0x00FFFFFFu);
  const uint32_t index = bits & 0x7FFFFFFFu;
  return index < kSystemColours.size() ? kSystemColours[index] : RGB(0, 0, 0);
}

Colour QBColor(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(kPalette.size())) return RGB(0, 0, 0);
  return kPalette[static_cast<size_t>(index)];
}

uint32_t ColourToPixel(Colour colour) {
  const auto bits = static_cast<uint32_t>(ResolveColour(colour));
  const uint32_t r = bits & 0xFFu;
  const uint32_t g = (bits >> 8) & 0xFFu;
  const uint32_t b = (bits >> 16) & 0xFFu;
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}

Colour PixelToColour(uint32_t pixel) {
  const auto r = static_cast<int32_t>((pixel >> 16) & 0xFFu);
  const auto g = static_cast<int32_t>((pixel >> 8) & 0xFFu);
  const auto b = static_cast<int32_t>(pixel & 0xFFu);
  return RGB(r, g, b);
}

}  // namespace twipkit
