// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "twipkit/host/values/WheelNotches.h"

namespace twipkit {
namespace {

// Feeds turns to a wheel accumulator and checks the whole notches that each call returns, with the
// fraction carried into the next call. The first test gives every case a fresh accumulator, while
// the second keeps a single one, so that anything left behind by an odd turn would show in the
// calls after it.
TEST(WheelNotchesTest, TurnsAddUpToWholeNotches) {
  struct Case {
    const char* what;
    std::vector<float> turns;
    std::vector<int32_t> notches;
  } cases[] = {
      {"a classic wheel, notch by notch", {1, 1, -1}, {1, 1, -1}},
      {"several notches in one event", {3, -2}, {3, -2}},
      {"quarters", {0.25f, 0.25f, 0.25f, 0.25f, 0.25f}, {0, 0, 0, 1, 0}},
      {"tenths that are not exact in binary",
       std::vector<float>(10, 0.1f),
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
      {"a fraction left over waits", {1.5f, 0.5f}, {1, 1}},
      {"a turn back drops what was left", {0.75f, -0.5f, -0.5f}, {0, 0, -1}},
      {"nothing turned", {0}, {0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WheelNotches wheel;
    std::vector<int32_t> notches;
    // For 0.75, -0.5, -0.5 the result is 0, 0, -1; had 0.75 been kept, the sum would be -0.25 and
    // the last result 0.
    for (const float turn : c.turns) notches.push_back(wheel.Add(turn));
    EXPECT_EQ(notches, c.notches);
  }
}

TEST(WheelNotchesTest, TurnsThatAreNoNumbersOrHugeStayDefined) {
  WheelNotches wheel;
  EXPECT_EQ(wheel.Add(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(wheel.Add(std::numeric_limits<float>::infinity()), 0);
  // Finite turns beyond int32_t saturate at its limits, as converting them directly would be
  // undefined.
  EXPECT_EQ(wheel.Add(1e30f), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(wheel.Add(-1e30f), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(wheel.Add(0.5f), 0);  // nothing huge was kept over
  EXPECT_EQ(wheel.Add(0.5f), 1);
}

}  // namespace
}  // namespace twipkit
