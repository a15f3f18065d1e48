// SPDX-License-Identifier: MIT
#include "twipkit/host/sdl/SurfaceDiff.h"

#include <algorithm>
#include <cstddef>

namespace twipkit {
namespace {

// The surface has no alpha to compare.
constexpr uint32_t kColourBits = 0x00FFFFFFu;

}  // namespace

// The masks have to match because rows are compared as raw 32-bit values, and a surface that must
// be locked has no pixels to read until it is.
bool SurfaceDiff::Comparable(const SDL_Surface& surface) {
  const SDL_PixelFormat& format = *surface.format;
  return !SDL_MUSTLOCK(&surface) && format.BytesPerPixel == 4 && format.Rmask == 0x00FF0000u &&
         format.Gmask == 0x0000FF00u && format.Bmask == 0x000000FFu;
}

bool SurfaceDiff::DifferingSpan(const uint32_t* shown, const uint32_t* band, int32_t width,
                                int32_t& first, int32_t& end) {
  first = 0;
  while (first < width && ((shown[first] ^ band[first]) & kColourBits) == 0) ++first;
  if (first == width) return false;
  // The backward scan needs no lower bound: the pixel at first is known to differ, so it stops
  // there at the latest and end stays above first.
  end = width;
  while (((shown[end - 1] ^ band[end - 1]) & kColourBits) == 0) --end;
  return true;
}

void SurfaceDiff::AddChangedRects(const PixelBuffer& band, int32_t top, int32_t rows,
                                  const SDL_Surface& surface, std::vector<SDL_Rect>& rects,
                                  int32_t left, int32_t right) {
  left = std::max(0, left);
  // Brings the default INT32_MAX down to the band's width, so no column past a row's end is read.
  right = std::min(band.Width(), right);
  if (left >= right) return;
  bool inRun = false;
  for (int32_t y = 0; y < rows; ++y) {
    const auto* shown =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface.pixels) +
                                          static_cast<ptrdiff_t>(top + y) * surface.pitch);
    const uint32_t* row = band.Pixels().data() + static_cast<ptrdiff_t>(y) * band.Width();
    int32_t first = 0;
    int32_t end = 0;
    if (!DifferingSpan(shown + left, row + left, right - left, first, end)) {
      // An unchanged row closes the run, so the next changed row starts a rectangle of its own.
      inRun = false;
      continue;
    }
    // The span was counted from left, so it is moved back to surface columns.
    first += left;
    end += left;
    if (!inRun) {
      rects.push_back({first, top + y, end - first, 1});
      inRun = true;
      continue;
    }
    // inRun is set only after a push in this call, so the last rectangle is this run's and not one
    // the caller already had.
    SDL_Rect& run = rects.back();
    const int32_t runLeft = std::min(run.x, first);
    const int32_t runRight = std::max(run.x + run.w, end);
    // The run grows to cover both spans: {10, 5, 4, 1} followed by changes in columns [8, 12) of
    // row 6 becomes {8, 5, 6, 2}.
    run = {runLeft, run.y, runRight - runLeft, top + y + 1 - run.y};
  }
}

}  // namespace twipkit
