// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "twipkit/host/values/Numeric.h"

namespace twipkit {
namespace {

// Checks rounding to whole numbers and narrowing to 16 and 32 bits, from tables of inputs with
// their expected results. Ties go to the even neighbour, and a value out of range stops at the
// nearest end of the type.
struct RoundCase {
  double input;
  double expected;
};

// Near 1e15 doubles are 0.125 apart, so 1e15 + 0.5 is held exactly and is a true tie, which goes
// to the even 1e15.
TEST(NumericTest, RoundsHalfToEven) {
  const RoundCase cases[] = {{77.5, 78},  {2.5, 2},  {3.5, 4},        {-2.5, -2},
                             {-3.5, -4},  {0.5, 0},  {1.5, 2},        {62.14, 62},
                             {14.49, 14}, {-0.4, 0}, {0.49999999, 0}, {1e15 + 0.5, 1e15}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.input), c.expected) << c.input;
}

TEST(NumericTest, FloatInputsRoundFromTheirExactValue) {
  // Adding 0.5 and flooring gets these wrong: the sum rounds up to the next integer.
  EXPECT_EQ(ToInt32(0.49999997f), 0);
  EXPECT_EQ(ToInt32(2.5000002f), 3);
  EXPECT_EQ(ToInt16(2.5f), 2);
  EXPECT_EQ(ToInt16(-0.5f), 0);
}

struct NarrowCase {
  double input;
  int16_t expected16;
  int32_t expected32;
};

// Rounding comes before the limit: 32767.5 ties to 32768, which int32_t holds and int16_t cuts to
// 32767. NaN has no nearest end and gives 0.
TEST(NumericTest, NarrowingSaturatesAndNeverIsUndefined) {
  const double inf = std::numeric_limits<double>::infinity();
  const NarrowCase cases[] = {
      {32767.4, 32767, 32767},
      {32767.5, 32767, 32768},
      {-32768.5, -32768, -32768},
      {1e12, 32767, std::numeric_limits<int32_t>::max()},
      {-1e12, -32768, std::numeric_limits<int32_t>::min()},
      {inf, 32767, std::numeric_limits<int32_t>::max()},
      {-inf, -32768, std::numeric_limits<int32_t>::min()},
      {std::nan(""), 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToInt16(c.input), c.expected16) << c.input;
    EXPECT_EQ(ToInt32(c.input), c.expected32) << c.input;
  }
  // Merely keeping the low 16 bits would turn 40000 into -25536.
  EXPECT_EQ(NarrowToInt16(int64_t{40000}), 32767);
  EXPECT_EQ(NarrowToInt16(int64_t{-40000}), -32768);
  EXPECT_EQ(NarrowToInt32(int64_t{1} << 40), std::numeric_limits<int32_t>::max());
}

}  // namespace
}  // namespace twipkit
