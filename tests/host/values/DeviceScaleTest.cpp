// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "twipkit/host/values/DeviceScale.h"

namespace twipkit {
namespace {

// Checks the mapping between logical and device pixels at the few scales that exist. The first
// tests cover how a scale is chosen, by name or by nearest factor; the rest cover what it does to
// lengths, pixels, edges, points and rectangles. Lengths round half to even, whereas pixels floor
// and edges ceil, so that every device pixel tried falls to the logical pixel whose span holds it.
// The tables run to the ends of int32_t, where results saturate.
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// For names known to be listed: value() throws on any other, which fails the test rather than
// going on with a wrong scale.
DeviceScale Scale(const char* name) { return DeviceScale::Named(name).value(); }

// A name is matched by its value, so "2.0" and "1.50" are found, but the whole text must be the
// number: a sign, a space or a trailing letter makes it no name.
TEST(DeviceScaleTest, OnlyTheListedScalesHaveNames) {
  const struct {
    const char* name;
    std::optional<double> factor;
  } cases[] = {
      {"1", 1.0},
      {"1.25", 1.25},
      {"1.5", 1.5},
      {"2", 2.0},
      {"3", 3.0},
      {"2.0", 2.0},
      {"1.50", 1.5},
      {"1.3", std::nullopt},
      {"0", std::nullopt},
      {"4", std::nullopt},
      {"-2", std::nullopt},
      {"+2", std::nullopt},
      {" 2", std::nullopt},
      {"2 ", std::nullopt},
      {"2x", std::nullopt},
      {"", std::nullopt},
      {"nan", std::nullopt},
      {"inf", std::nullopt},
      {"1e999", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<DeviceScale> scale = DeviceScale::Named(c.name);
    // Fatal, so that a scale without an expected factor does not reach the dereference of c.factor
    // below.
    ASSERT_EQ(scale.has_value(), c.factor.has_value());
    if (scale) {
      EXPECT_EQ(scale->Factor(), *c.factor);
    }
  }
  EXPECT_EQ(DeviceScale::Names(), "1, 1.25, 1.5, 2, 3");
  EXPECT_TRUE(DeviceScale().IsOne());
  EXPECT_FALSE(Scale("2").IsOne());
}

TEST(DeviceScaleTest, AFactorSnapsToTheNearestScaleWithTiesToTheMoreEven) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double factor;
    double snapped;
  } cases[] = {
      {1.0, 1},     {0.5, 1},      {-7.0, 1},  {1.1, 1},    {1.125, 1}, {1.13, 1.25},
      {1.375, 1.5}, {1.374, 1.25}, {1.75, 2},  {1.74, 1.5}, {2.5, 2},   {2.51, 3},
      {3.0, 3},     {96.0, 3},     {1e300, 3}, {inf, 3},    {-inf, 1},  {std::nan(""), 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DeviceScale::Nearest(c.factor).Factor(), c.snapped) << c.factor;
  }
}

// At 1.25 a length of 2 is 2.5 and becomes 2, while 6 is 7.5 and becomes 8. Products beyond
// int32_t stop at its ends.
TEST(DeviceScaleTest, DeviceSizesRoundHalfToEven) {
  const struct {
    const char* scale;
    int32_t length;
    int32_t device;
  } cases[] = {
      {"1", 600, 600},   {"2", 600, 1200},     {"1.25", 600, 750}, {"1.25", 2, 2},
      {"1.25", 6, 8},    {"1.5", 601, 902},    {"1.5", 603, 904},  {"3", 7, 21},
      {"3", kMax, kMax}, {"1.25", kMin, kMin}, {"1", kMin, kMin},  {"2", -3, -6},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Scale(c.scale).DeviceSize(c.length), c.device) << c.scale << " " << c.length;
  }
}

// Device pixel to logical pixel (floor) and logical edge to device edge (ceiling), with
// negative coordinates and the ends of int32_t.
TEST(DeviceScaleTest, PixelsFloorAndEdgesCeil) {
  const struct {
    const char* scale;
    int32_t value;
    int32_t logical;  // ToLogical(value)
    int32_t device;   // ToDevice(value)
  } cases[] = {
      {"1", 0, 0, 0},
      {"1", -5, -5, -5},
      {"1", kMax, kMax, kMax},
      {"1", kMin, kMin, kMin},
      {"1.25", 1, 0, 2},
      {"1.25", 2, 1, 3},
      {"1.25", 3, 2, 4},
      {"1.25", 5, 4, 7},
      {"1.25", -1, -1, -1},
      {"1.25", -2, -2, -2},
      {"1.25", kMax, 1717986917, kMax},
      {"1.25", kMin, -1717986919, kMin},
      {"1.5", 1, 0, 2},
      {"1.5", 2, 1, 3},
      {"1.5", 3, 2, 5},
      {"1.5", -1, -1, -1},
      {"1.5", -3, -2, -4},
      {"2", 1, 0, 2},
      {"2", 3, 1, 6},
      {"2", -1, -1, -2},
      {"2", kMax, 1073741823, kMax},
      {"2", kMin, -1073741824, kMin},
      {"3", 2, 0, 6},
      {"3", 3, 1, 9},
      {"3", -1, -1, -3},
      {"3", -4, -2, -12},
      {"3", kMax, 715827882, kMax},
      {"3", kMin, -715827883, kMin},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.scale) + " " + std::to_string(c.value));
    // At 1.25, value 3 is 3 / 1.25 = 2.4 and floors to logical 2. Negative values floor away from
    // zero: -1 is -0.8 and gives -1.
    EXPECT_EQ(Scale(c.scale).ToLogical(c.value), c.logical);
    // At 1.25, value 3 is 3.75 and ceils to device edge 4, while -1 is -1.25 and ceils to -1.
    EXPECT_EQ(Scale(c.scale).ToDevice(c.value), c.device);
  }
}

// Each device pixel lies inside the device span of the logical pixel it shows, so a
// rectangle mapped to the device holds exactly the pixels that map back into it.
TEST(DeviceScaleTest, ADevicePixelLiesInItsLogicalPixelsSpan) {
  for (const char* name : {"1", "1.25", "1.5", "2", "3"}) {
    const DeviceScale scale = Scale(name);
    // At 1.25 the pattern repeats every 5 device pixels and at 1.5 every 3, so this range takes in
    // whole repeats on both sides of zero.
    for (int32_t device = -40; device <= 40; ++device) {
      const int32_t logical = scale.ToLogical(device);
      EXPECT_LE(scale.ToDevice(logical), device) << name << " " << device;
      // Strictly greater, because a span ends before the next pixel's edge. At 1.25 logical pixel
      // 0 holds device pixels 0 and 1, as edge 1 maps to 2.
      EXPECT_GT(scale.ToDevice(logical + 1), device) << name << " " << device;
    }
  }
}

// Around a window's client origin the mapping runs from that origin, whatever logical
// pixel the origin itself falls in.
TEST(DeviceScaleTest, ScreenPlacesMapFromTheWindowsOrigin) {
  const struct {
    const char* scale;
    // The origin's own logical pixel is its floor, and distances are scaled from there. At 2, x
    // origin 120 is logical 60, and device 321 is 201 further on: 60 + floor(100.5) = 160.
    ScreenPoint origin;
    ScreenPoint device;
    ScreenPoint logical;
    ScreenRect logicalRect;
    ScreenRect deviceRect;
  } cases[] = {
      {"1", {101, 7}, {105, 3}, {105, 3}, {100, 200, 129, 422}, {100, 200, 129, 422}},
      {"2", {120, 324}, {321, 647}, {160, 323}, {100, 216, 129, 422}, {200, 432, 258, 844}},
      // The origin in the middle of logical pixel 80: device 105 is 4 pixels in.
      {"1.25", {101, 0}, {105, -1}, {83, -1}, {80, 0, 84, 1}, {101, 0, 106, 2}},
      {"1.5", {-3, -2}, {-4, 0}, {-3, -1}, {-2, -1, 0, 1}, {-3, 0, 0, 3}},
      {"3",
       {kMax, kMin},
       {kMin, kMax},
       {-715827883, 715827882},
       {kMin, kMin, kMax, kMax},
       {kMin, kMin, kMax, kMax}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scale);
    const DeviceScale scale = Scale(c.scale);
    EXPECT_EQ(scale.ToLogical(c.device, c.origin), c.logical);
    // The way back adds to the device origin: at 2, logical 100 is (100 - 60) * 2 + 120 = 200.
    EXPECT_EQ(scale.ToDevice(c.logicalRect, c.origin), c.deviceRect);
  }
}

// The right and bottom edges come from the last device pixel inside, not from scaling the edge. At
// 1.25 a right edge of 2 has pixel 1 as its last, which shows logical pixel 0, so the edge is 1;
// ceiling 2 / 1.25 would give 2.
TEST(DeviceScaleTest, TheLogicalPixelsCoveringADeviceRectangle) {
  const struct {
    const char* scale;
    ScreenRect device;
    ScreenRect logical;
  } cases[] = {
      {"1", {0, 0, 1920, 1080}, {0, 0, 1920, 1080}},
      {"1.5", {0, 0, 1920, 1081}, {0, 0, 1280, 721}},
      {"1.25", {0, 0, 2, 3}, {0, 0, 1, 2}},
      {"2", {-3, -2, 3, 2}, {-2, -1, 2, 1}},
      {"3", {kMin, kMin, kMax, kMax}, {-715827883, -715827883, 715827883, 715827883}},
      {"2", {5, 5, 5, 5}, {2, 2, 2, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scale);
    const DeviceScale scale = Scale(c.scale);
    const ScreenRect covering = scale.Covering(c.device);
    EXPECT_EQ(covering, c.logical);
    // An empty rectangle stays empty but need not enclose its old place: {5, 5, 5, 5} at 2 becomes
    // 2 and maps back to 4, short of 5.
    if (c.device.Empty()) continue;
    const ScreenRect back = scale.ToDevice(covering);
    EXPECT_LE(back.Left, c.device.Left);
    EXPECT_GE(back.Right, c.device.Right);
  }
}

}  // namespace
}  // namespace twipkit
