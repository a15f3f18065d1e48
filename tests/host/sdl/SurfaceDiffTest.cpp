// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "twipkit/host/sdl/SurfaceDiff.h"

namespace twipkit {
namespace {

// Checks which parts of a window surface differ from a band of new pixels. The diff tests fill a
// surface with grey, lay a grey band of the same width over some of its rows, change a few pixels
// and compare the rectangles that come back, which are in surface coordinates. The last test asks
// which pixel formats can be compared at all.
struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

constexpr int32_t kWidth = 20;
constexpr int32_t kHeight = 12;
constexpr uint32_t kGrey = 0xFF808080u;

// A window surface showing plain grey, in the layout X servers give it (no alpha).
SurfacePtr GreySurface(Uint32 format = SDL_PIXELFORMAT_RGB888) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, format));
  SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, 0x80, 0x80, 0x80));
  return surface;
}

// SDL_Rect is a plain C struct without an equality of its own. EXPECT_EQ would look for one from
// inside gtest's templates and not find this one, so the tests write EXPECT_TRUE(a == b).
bool operator==(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Band row 0 lies on surface row top, so the band must fit between there and the surface's last
// row.
std::vector<SDL_Rect> Diff(const PixelBuffer& band, int32_t top, const SDL_Surface& surface) {
  std::vector<SDL_Rect> rects;
  SurfaceDiff::AddChangedRects(band, top, band.Height(), surface, rects);
  return rects;
}

TEST(SurfaceDiffTest, OnlyChangedRunsOfRowsAreSentAsWideAsTheirChanges) {
  const SurfacePtr surface = GreySurface();
  PixelBuffer band(kWidth, 6, kGrey);
  EXPECT_TRUE(Diff(band, 4, *surface).empty());
  band.SetPixel(0, 0, 0xFF000000u);   // a run of rows 0-1, from column 0 ...
  band.SetPixel(19, 1, 0xFF000000u);  // ... to the last column
  band.SetPixel(7, 3, 0xFFFFFFFFu);   // a second run: row 3 alone, one pixel wide
  band.SetPixel(5, 5, 0x00808080u);   // alpha alone is no change
  const auto rects = Diff(band, 4, *surface);
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_TRUE(rects[0] == (SDL_Rect{0, 4, 20, 2}));
  // Band row 3 with the band at 4 is surface row 7; unchanged row 2 keeps the two runs apart.
  EXPECT_TRUE(rects[1] == (SDL_Rect{7, 7, 1, 1}));
}

TEST(SurfaceDiffTest, ARunWidensToEveryChangedColumnOfItsRows) {
  const SurfacePtr surface = GreySurface();
  PixelBuffer band(kWidth, 3, kGrey);
  band.SetPixel(10, 0, 0xFF000000u);
  band.SetPixel(3, 1, 0xFF000000u);
  band.SetPixel(15, 2, 0xFF000000u);
  const auto rects = Diff(band, 0, *surface);
  ASSERT_EQ(rects.size(), 1u);
  // Columns 3 to 15 inclusive make a width of 15 - 3 + 1 = 13.
  EXPECT_TRUE(rects[0] == (SDL_Rect{3, 0, 13, 3}));
}

TEST(SurfaceDiffTest, OnlyThirtyTwoBitSurfacesOfOurLayoutCompare) {
  EXPECT_TRUE(SurfaceDiff::Comparable(*GreySurface(SDL_PIXELFORMAT_RGB888)));
  EXPECT_FALSE(SurfaceDiff::Comparable(*GreySurface(SDL_PIXELFORMAT_BGR888)));
  EXPECT_FALSE(SurfaceDiff::Comparable(*GreySurface(SDL_PIXELFORMAT_RGB565)));
}

}  // namespace
}  // namespace twipkit
