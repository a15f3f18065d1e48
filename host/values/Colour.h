// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>

#include "twipkit/Export.h"

// Colours are 0x00BBGGRR; a colour with bit 31 set names a system colour by index and is
// resolved only when painted. Pixels in host buffers are 0xAARRGGBB.
namespace twipkit {

using Colour = int32_t;

constexpr Colour RGB(int32_t r, int32_t g, int32_t b) { return r + 256 * g + 65536 * b; }

constexpr Colour SystemColour(int32_t index) {
  return static_cast<Colour>(0x80000000u | static_cast<uint32_t>(index));
}

namespace system_colour {
inline constexpr int32_t kActiveCaption = 2;
inline constexpr int32_t kWindow = 5;
inline constexpr int32_t kWindowText = 8;
inline constexpr int32_t kActiveBorder = 10;
inline constexpr int32_t kHighlight = 13;
inline constexpr int32_t kHighlightText = 14;
inline constexpr int32_t kButtonFace = 15;
}  // namespace system_colour

// Resolves a system colour through the host's fixed table; plain colours pass through with
// their top byte cleared.
TWIPKIT_API Colour ResolveColour(Colour colour);

// The 16-colour palette; an index outside 0-15 gives black.
TWIPKIT_API Colour QBColor(int32_t index);

TWIPKIT_API uint32_t ColourToPixel(Colour colour);
TWIPKIT_API Colour PixelToColour(uint32_t pixel);

}  // namespace twipkit
