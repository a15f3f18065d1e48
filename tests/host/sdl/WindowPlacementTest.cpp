// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <climits>

#include "twipkit/host/sdl/WindowPlacement.h"

namespace twipkit {
namespace {

// Checks where a window of a given size goes on the usable part of a display, from a table of
// sizes and areas. A window that fits gets half of the space left over on each axis; one that does
// not is held at the area's left or top edge, each axis on its own.
TEST(WindowPlacementTest, CentredOnTheUsableAreaWithTheTopLeftCornerOnIt) {
  struct Case {
    const char* what;
    int32_t width;
    int32_t height;
    // Edges, not a size: {0, 30, 1280, 1024} is 994 high, so a height of 324 gives 30 + (994 -
    // 324) / 2 = 365.
    ScreenRect usable;
    ScreenPoint expected;
  } cases[] = {
      {"centred", 570, 324, {0, 0, 1280, 1024}, {355, 350}},
      {"an odd pixel left over goes right and down", 571, 325, {0, 0, 1280, 1024}, {354, 349}},
      {"exactly as large", 640, 480, {0, 0, 640, 480}, {0, 0}},
      {"wider than the screen", 764, 363, {0, 0, 640, 480}, {0, 58}},
      {"taller than the screen", 300, 600, {0, 0, 640, 480}, {170, 0}},
      {"larger both ways", 2000, 2000, {0, 0, 640, 480}, {0, 0}},
      {"below a panel", 570, 324, {0, 30, 1280, 1024}, {355, 365}},
      {"larger than the area beside a panel", 764, 500, {40, 30, 640, 480}, {40, 30}},
      {"a display left of the primary one", 570, 324, {-1280, 0, 0, 1024}, {-925, 350}},
      {"no display", 570, 324, {}, {0, 0}},
      {"an empty window", 0, 0, {0, 0, 640, 480}, {320, 240}},
      {"the widest area there is", 0, 0, {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, {-1, -1}},
      {"the largest window there is", INT32_MAX, INT32_MAX, {-10, -10, 10, 10}, {-10, -10}},
  };
  for (const auto& c : cases) {
    // The widest area spans 2^32 - 1 pixels, so the difference of its edges does not fit in
    // int32_t.
    const ScreenPoint at = window_placement::Centred(c.width, c.height, c.usable);
    EXPECT_EQ(at, c.expected) << c.what << ": at " << at.x << "," << at.y;
  }
}

}  // namespace
}  // namespace twipkit
