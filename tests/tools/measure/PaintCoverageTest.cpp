// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "twipkit/tools/measure/PaintCoverage.h"

namespace twipkit::measure {
namespace {

// Checks how PaintCoverage adds up painted rectangles: Resize sets the window, Add marks pixels in
// it, and Share and Complete report how much of it has been painted. The tests cover overlaps,
// clipping at the edges, 32-bit extremes, what a Resize keeps or drops, and windows without
// pixels.
struct Rect {
  int32_t x, y, width, height;
};

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// A 10 x 4 window painted by the rectangles of each case, in turn.
TEST(PaintCoverageTest, CountsEachPixelOnceAndOnlyInsideTheWindow) {
  struct Case {
    std::string name;
    std::vector<Rect> rects;
    double share;
  };
  // Shares are of 40 pixels. Overlapping: 24 + 12 less the 4 covered twice is 32, or 0.8. The far
  // edge at 2 + kMax does not fit in 32 bits, yet columns 2 to 9 must count, again 32. From kMin a
  // width of kMax ends at -1, short of the window.
  const std::vector<Case> cases = {
      {"nothing", {}, 0.0},
      {"the whole window", {{0, 0, 10, 4}}, 1.0},
      {"two halves", {{0, 0, 5, 4}, {5, 0, 5, 4}}, 1.0},
      {"the same half twice", {{0, 0, 5, 4}, {0, 0, 5, 4}}, 0.5},
      {"overlapping", {{0, 0, 6, 4}, {4, 0, 6, 2}}, 0.8},
      {"one row beyond every edge", {{-5, -5, 100, 6}}, 0.25},
      {"wholly outside", {{10, 0, 5, 4}, {0, -4, 10, 4}, {-3, 0, 3, 4}}, 0.0},
      {"far edge beyond 32 bits", {{2, 0, kMax, kMax}}, 0.8},
      {"origin at the least", {{kMin, kMin, kMax, kMax}}, 0.0},
      {"empty and negative sizes", {{0, 0, 0, 4}, {0, 0, 10, 0}, {5, 2, -3, -1}}, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PaintCoverage coverage;
    coverage.Resize(10, 4);
    for (const Rect& r : c.rects) coverage.Add(r.x, r.y, r.width, r.height);
    EXPECT_DOUBLE_EQ(coverage.Share(), c.share);
    EXPECT_EQ(coverage.Complete(), c.share == 1.0);
  }
}

TEST(PaintCoverageTest, ANewSizeStartsAgainAndTheSameSizeKeepsWhatWasPainted) {
  PaintCoverage coverage;
  coverage.Resize(4, 4);
  coverage.Add(0, 0, 4, 2);
  coverage.Resize(4, 4);
  EXPECT_DOUBLE_EQ(coverage.Share(), 0.5);
  coverage.Resize(4, 8);
  // Had the 8 pixels painted before survived the new size, this would be 8 of 32, or 0.25.
  EXPECT_DOUBLE_EQ(coverage.Share(), 0.0);
  coverage.Add(0, 0, 4, 8);
  EXPECT_TRUE(coverage.Complete());
}

// A window with no pixels, or no window yet, is never painted: there is nothing to see.
TEST(PaintCoverageTest, AnEmptyWindowIsNeverComplete) {
  for (const Rect size : {Rect{0, 0, 0, 0}, Rect{0, 0, 0, 5}, Rect{0, 0, -2, -3}}) {
    PaintCoverage coverage;
    coverage.Resize(size.width, size.height);
    // Added after the empty size, so that even a rectangle with pixels of its own counts for
    // nothing.
    coverage.Add(0, 0, 10, 10);
    EXPECT_FALSE(coverage.Complete());
    EXPECT_DOUBLE_EQ(coverage.Share(), 0.0);
  }
  EXPECT_FALSE(PaintCoverage().Complete());
}

}  // namespace
}  // namespace twipkit::measure
