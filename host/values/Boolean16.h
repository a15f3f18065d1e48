// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// The 16-bit booleans the controls keep and take, as a classic desktop toolkit's: -1 for
// true, 0 for false.
namespace twipkit::boolean16 {

inline constexpr int16_t kTrue = -1;
inline constexpr int16_t kFalse = 0;

}  // namespace twipkit::boolean16
