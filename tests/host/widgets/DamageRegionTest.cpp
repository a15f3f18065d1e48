// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "twipkit/host/widgets/DamageRegion.h"

namespace twipkit {
namespace {

bool Within(PixelRect inner, PixelRect outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

std::string Text(PixelRect r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "-" + std::to_string(r.right) +
         "," + std::to_string(r.bottom);
}

// What every region must be, whatever was added: at most kMaxRects rectangles, none empty,
// no two overlapping (each pixel is composed once), and every added pixel inside them.
void ExpectSound(const DamageRegion& region, const std::vector<PixelRect>& added) {
  const std::vector<PixelRect>& rects = region.Rects();
  EXPECT_LE(rects.size(), DamageRegion::kMaxRects);
  for (size_t i = 0; i < rects.size(); ++i) {
    EXPECT_FALSE(rects[i].Empty()) << Text(rects[i]);
    for (size_t j = i + 1; j < rects.size(); ++j) {
      EXPECT_TRUE(Intersect(rects[i], rects[j]).Empty())
          << Text(rects[i]) << " overlaps " << Text(rects[j]);
    }
  }
  // Rectangles only ever grow into the box around those they take in, so each added one
  // lies whole inside one of them.
  for (const PixelRect& rect : added) {
    if (rect.Empty()) continue;
    bool covered = false;
    for (const PixelRect& held : rects) covered = covered || Within(rect, held);
    EXPECT_TRUE(covered) << Text(rect) << " not covered";
  }
}

// A move damages where the widget was and where it is; a thumb and a highlight far apart
// are composed as two small areas, not the box around both.
TEST(DamageRegionTest, KeepsApartWhatLiesApartAndMergesWhatOverlapsOrNearlyTouches) {
  struct Case {
    const char* what;
    std::vector<PixelRect> added;
    std::vector<PixelRect> expected;
  };
  const Case cases[] = {
      {"nothing", {}, {}},
      {"empty rectangles", {{5, 5, 5, 9}, {3, 8, 9, 2}}, {}},
      {"one", {{1, 2, 3, 4}}, {{1, 2, 3, 4}}},
      {"the same twice", {{1, 2, 3, 4}, {1, 2, 3, 4}}, {{1, 2, 3, 4}}},
      {"one inside another", {{0, 0, 100, 100}, {10, 10, 20, 20}}, {{0, 0, 100, 100}}},
      {"overlapping", {{0, 0, 100, 10}, {50, 5, 150, 15}}, {{0, 0, 150, 15}}},
      {"a thumb moved down by 3 pixels",
       {{500, 40, 529, 80}, {500, 43, 529, 83}},
       {{500, 40, 529, 83}}},
      {"side by side", {{0, 0, 10, 10}, {10, 0, 20, 10}}, {{0, 0, 20, 10}}},
      {"a thumb and a row far apart",
       {{500, 40, 529, 80}, {20, 300, 180, 313}},
       {{500, 40, 529, 80}, {20, 300, 180, 313}}},
      {"a third joining two",
       {{0, 0, 100, 100}, {300, 0, 400, 100}, {90, 0, 310, 100}},
       {{0, 0, 400, 100}}},
      {"as far apart as the whole 32-bit plane",
       {{INT32_MIN, INT32_MIN, INT32_MIN + 1, INT32_MIN + 1},
        {INT32_MAX - 1, INT32_MAX - 1, INT32_MAX, INT32_MAX}},
       {{INT32_MIN, INT32_MIN, INT32_MIN + 1, INT32_MIN + 1},
        {INT32_MAX - 1, INT32_MAX - 1, INT32_MAX, INT32_MAX}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DamageRegion region;
    for (const PixelRect& rect : c.added) region.Add(rect);
    ExpectSound(region, c.added);
    ASSERT_EQ(region.Rects().size(), c.expected.size());
    for (size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(Text(region.Rects()[i]), Text(c.expected[i]));
    }
    EXPECT_EQ(region.Empty(), c.expected.empty());
  }
}

// Past kMaxRects distant rectangles, each new one joins the one it wastes least with.
TEST(DamageRegionTest, ManyDistantRectanglesStayWithinTheLimit) {
  DamageRegion region;
  std::vector<PixelRect> added;
  for (int32_t i = 0; i < 40; ++i) {
    added.push_back({i * 100, i * 100, i * 100 + 5, i * 100 + 5});
    region.Add(added.back());
    ExpectSound(region, added);
  }
  EXPECT_EQ(region.Rects().size(), DamageRegion::kMaxRects);
  region.Clear();
  EXPECT_TRUE(region.Empty());
  EXPECT_TRUE(region.Rects().empty());
}

TEST(DamageRegionTest, RandomRectanglesLeaveASoundRegion) {
  std::mt19937 random(22);
  std::uniform_int_distribution<int32_t> place(-50, 800);
  std::uniform_int_distribution<int32_t> extent(-5, 120);
  for (int32_t round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    DamageRegion region;
    std::vector<PixelRect> added;
    const int32_t count = 1 + round % 30;
    for (int32_t i = 0; i < count; ++i) {
      const int32_t left = place(random);
      const int32_t top = place(random);
      added.push_back({left, top, left + extent(random), top + extent(random)});
      region.Add(added.back());
    }
    ExpectSound(region, added);
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace
}  // namespace twipkit
