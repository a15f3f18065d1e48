// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// The one place where floats become integers. Every conversion rounds to the nearest
// integer with ties to the even one, and every narrowing saturates at the target's range
// (NaN becomes 0), so no input a caller can write is undefined behaviour.
namespace twipkit {

inline double RoundHalfEven(double v) {
  if (!std::isfinite(v)) return v;
  const double floorValue = std::floor(v);
  const double fraction = v - floorValue;
  if (fraction < 0.5) return floorValue;
  if (fraction > 0.5) return floorValue + 1.0;
  return std::fmod(floorValue, 2.0) == 0.0 ? floorValue : floorValue + 1.0;
}

template <typename Int>
Int SaturateTo(double v) {
  if (std::isnan(v)) return 0;
  if (v <= static_cast<double>(std::numeric_limits<Int>::min())) {
    return std::numeric_limits<Int>::min();
  }
  if (v >= static_cast<double>(std::numeric_limits<Int>::max())) {
    return std::numeric_limits<Int>::max();
  }
  return static_cast<Int>(v);
}

template <typename Int>
Int SaturateTo(int64_t v) {
  if (v < std::numeric_limits<Int>::min()) return std::numeric_limits<Int>::min();
  if (v > std::numeric_limits<Int>::max()) return std::numeric_limits<Int>::max();
  return static_cast<Int>(v);
}

inline int16_t ToInt16(double v) { return SaturateTo<int16_t>(RoundHalfEven(v)); }
inline int32_t ToInt32(double v) { return SaturateTo<int32_t>(RoundHalfEven(v)); }
inline int16_t NarrowToInt16(int64_t v) { return SaturateTo<int16_t>(v); }
inline int32_t NarrowToInt32(int64_t v) { return SaturateTo<int32_t>(v); }

// 32-bit float arithmetic that the controls rely on being performed in float, not double.
inline float ToFloat(double v) { return static_cast<float>(v); }

// Twips are turned into pixels at a fixed 15 per pixel.
inline constexpr float kTwipsPerPixel = 15.0f;
inline int32_t TwipsToPixels(double twips) { return ToInt32(twips / kTwipsPerPixel); }

}  // namespace twipkit
