// SPDX-License-Identifier: MIT
#pragma once

#include <SDL2/SDL.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "twipkit/host/pixels/PixelBuffer.h"

namespace twipkit {

// Finds what a newly composed band of rows changes on a window surface that holds the
// last picture presented.
class SurfaceDiff {
 public:
  // Whether the surface's pixels can be compared with ours: 32 bits, the same layout.
  static bool Comparable(const SDL_Surface& surface);
  // Adds one rectangle for each run of changed rows of band (which starts at row top and
  // has rows rows), as wide as the changes in that run. Only the columns [left, right) are
  // compared, where the band was composed.
  static void AddChangedRects(const PixelBuffer& band, int32_t top, int32_t rows,
                              const SDL_Surface& surface, std::vector<SDL_Rect>& rects,
                              int32_t left = 0, int32_t right = INT32_MAX);

 private:
  // The first and one past the last pixel of a row whose colour differs, or false when
  // none does.
  static bool DifferingSpan(const uint32_t* shown, const uint32_t* band, int32_t width,
                            int32_t& first, int32_t& end);
};

}  // namespace twipkit
